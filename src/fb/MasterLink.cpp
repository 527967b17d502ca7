#include "fb/MasterLink.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"

namespace fb {

void MasterLink::setSource(DataSource* source)
{
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_)
        connect(source_, &DataSource::datasetChanged, this, &MasterLink::hook);
    hook();
}

Dataset* MasterLink::masterDataset() const
{
    return source_ ? source_->dataset() : nullptr;
}

void MasterLink::hook()
{
    if (hooked_)
        disconnect(hooked_, nullptr, this, nullptr);
    hooked_ = masterDataset();
    if (!hooked_)
        return;
    connect(hooked_, &Dataset::afterScroll, this, &MasterLink::follow);
    connect(hooked_, &Dataset::afterClose, this, [this] { detail_->close(); });
}

void MasterLink::bindParameters(const QStringList& names, ParamValues& params) const
{
    Dataset* master = masterDataset();
    if (!master || !master->isOpen())
        return;
    for (const QString& name : names) {
        const int index = master->fieldIndex(name);
        if (index >= 0)
            params.set(name, master->field(index).value());
    }
}

void MasterLink::follow()
{
    Dataset* master = masterDataset();
    if (!master || !master->isOpen())
        return;
    detail_->close();
    detail_->open();
}

} // namespace fb
