#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include <QFile>

namespace report {

// The files of one export, each written under a temporary name in its
// target folder and given its real name only when every file is complete,
// so that a failed or abandoned export leaves neither a half-written file
// nor a damaged older one. Temporaries still present when the object dies
// (an exception on the way) are removed.
class StagedFiles {
public:
    StagedFiles() = default;
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;
    ~StagedFiles();

    // Checks that a file can be written under `target`: its folder exists and
    // the name is not a folder. Throws ExportError with a message for the user.
    static void checkTarget(const QString& target);

    // Opens a new temporary file that will become `target`. The device stays
    // valid until the next call of open() or commit(); write errors are
    // found when the file is closed.
    QIODevice& open(const QString& target);

    // Like open(), for writers that want a path of their own (libxlsxwriter):
    // creates the temporary file empty and returns its path.
    QString reservePath(const QString& target);

    // Closes the file opened last, reporting a failed write.
    void close();

    // Gives every temporary file its real name, replacing older files.
    void commit();

    // The real names, in the order they were opened.
    QStringList targets() const;

private:
    struct Entry {
        QString temporary;
        QString target;
    };
    std::vector<Entry> entries_;
    std::unique_ptr<QFile> current_;
    bool committed_ = false;

    Entry& stage(const QString& target);
    void removeTemporaries();
};

} // namespace report
