#pragma once

#include <QString>

namespace db {

// The folder of the executable, where every relative path of the program is
// taken from. Names are found without regard to letter case where the disk
// holds them in another case, since the Windows suite spells them freely.
class ProgramFolder {
public:
    // With a trailing separator.
    static QString path();
    // Tests running in-process point the program at a folder of their own.
    static void setOverride(const QString& folder);

    // The existing path whose components equal the relative name's without
    // regard to case (an exact match wins); when none exists, the name as
    // given under the program folder. "/" or "\" separate components.
    static QString find(const QString& relative);
    // The same, under another folder.
    static QString findIn(const QString& folder, const QString& relative);
};

} // namespace db
