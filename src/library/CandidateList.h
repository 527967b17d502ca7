#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace library {

// The entries of one audio folder that may be obsolete, in listing order.
// Names in use are taken out one by one; lookups go through a table keyed by
// the case-folded name, so a long list costs no more per name than a short one.
class CandidateList {
public:
    CandidateList(QString folder, const QStringList& names);

    // Takes out the first remaining entry equal to the name without regard to
    // letter case that is an existing regular file of the folder (one spelt
    // exactly as the name before any other spelling). False when
    // there is none (the name is out already, is no file there, or names a
    // path: a "/" or "\" never matches an entry).
    bool takeInUse(const QString& name);

    // What is left, in listing order.
    QStringList remaining() const;
    const QString& folder() const { return folder_; }

private:
    QString folder_;
    QStringList names_;
    std::vector<bool> taken_;
    QHash<QString, QList<qsizetype>> byFoldedName_; // entries still in the list, in order
};

} // namespace library
