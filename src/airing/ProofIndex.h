#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace airing {

// "indice.csv" beside the proofs of a run: contract, client, airings in the
// period and file name of each proof written. UTF-8 with a byte-order mark,
// ";" between fields, CR LF line ends, fields quoted as RFC 4180 says, so
// that spreadsheets in a Brazilian locale open it as it is.
class ProofIndex {
public:
    static const QString fileName;

    struct Entry {
        QString contract;
        QString client;
        qlonglong airings = 0;
        QString file;
    };

    void add(Entry entry) { entries_.push_back(std::move(entry)); }
    int size() const { return static_cast<int>(entries_.size()); }

    QByteArray text() const;
    // Written whole under a temporary name, then renamed.
    void write(const QString& path) const;

    // One field as the file holds it.
    static QByteArray field(const QString& value);

    // The file names an index written earlier lists; none when there is no
    // such file or it cannot be read.
    static QStringList filesListed(const QString& path);

private:
    std::vector<Entry> entries_;
};

} // namespace airing
