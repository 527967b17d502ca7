#include "library/CandidateList.h"

#include <QFileInfo>

namespace library {

CandidateList::CandidateList(QString folder, const QStringList& names)
    : folder_(std::move(folder)), names_(names), taken_(static_cast<size_t>(names.size()), false)
{
    byFoldedName_.reserve(names_.size());
    for (qsizetype i = 0; i < names_.size(); ++i)
        byFoldedName_[names_[i].toCaseFolded()].append(i);
}

bool CandidateList::takeInUse(const QString& name)
{
    // A name with a folder part names nothing directly in this folder.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    auto found = byFoldedName_.find(name.toCaseFolded());
    if (found == byFoldedName_.end())
        return false;
    QList<qsizetype>& indexes = found.value();
    // The entry spelt exactly as the name goes first; then any other spelling.
    for (bool exact : {true, false}) {
        for (qsizetype at = 0; at < indexes.size(); ++at) {
            const qsizetype index = indexes[at];
            if (exact && names_[index] != name)
                continue;
            // The existence test is made on the entry the name matched, as the disk spells it.
            if (QFileInfo(folder_ + QLatin1Char('/') + names_[index]).isFile()) {
                taken_[static_cast<size_t>(index)] = true;
                indexes.removeAt(at);
                return true;
            }
        }
    }
    return false;
}

QStringList CandidateList::remaining() const
{
    QStringList left;
    for (qsizetype i = 0; i < names_.size(); ++i)
        if (!taken_[static_cast<size_t>(i)])
            left.append(names_[i]);
    return left;
}

} // namespace library
