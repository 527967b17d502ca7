#include "fb/MasterLink.h"

#include "fb/Dataset.h"

namespace fb {

MasterLink::MasterLink(Dataset* detail) : detail_(detail)
{
    master_.on(&Dataset::afterScroll, this, &MasterLink::follow);
    master_.on(&Dataset::afterClose, this, [this] { detail_->close(); });
}

void MasterLink::bindParameters(const QStringList& names, ParamValues& params) const
{
    Dataset* master = master_.dataset();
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
    Dataset* master = master_.dataset();
    if (!master || !master->isOpen())
        return;
    detail_->close();
    detail_->open();
}

} // namespace fb
