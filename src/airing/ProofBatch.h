#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdio>

class TDM_Irradiacao;

namespace airing {

// COMPROVANTES: the proof of every contract that has airings in a period, as
// "Gerar Arquivo" writes it (the same rows, layout and pages, through
// ProofExporter::writePdf), one PDF per contract and client as the airing log
// holds them, then "indice.csv" beside them. The period's airings are read
// once, in contract order, rather than once per contract. Every file is written under a
// temporary name and renamed when complete, the index last. A contract that
// fails is named on the error output with the reason, and the others are
// still written.
class ProofBatch {
public:
    ProofBatch(TDM_Irradiacao& data, const QDate& start, const QDate& end, const QString& folder);

    // One line per proof written and a closing summary on `out`; failures on
    // `err`. Returns the exit status: 0, or 1 when anything failed.
    int run(std::FILE* out, std::FILE* err);

private:
    TDM_Irradiacao& data_;
    QDate start_;
    QDate end_;
    QString folder_;
};

} // namespace airing
