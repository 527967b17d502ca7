#pragma once

#include "airing/ProofSelection.h"
#include "airing/TDM_Irradiacao.h"
#include "db/TDMBanco.h"
#include "report/PageModel.h"
#include "support/TaskFixture.h"

#include <QStringList>

#include <memory>

class QWidget;

namespace testing_support {

// A program folder with the shipped templates, both databases with a station
// (logo and header lines), and the data module of the airing proof.
class ProofFixture : public TaskFixture {
public:
    void SetUp() override;
    void TearDown() override;

    // Rows are written in blocks by flush().
    void addAiring(const QByteArray& contract, const QByteArray& client, const QByteArray& block,
                   const QByteArray& device, const QDate& day, const QByteArray& time);
    void addScheduled(const QByteArray& contract, const QByteArray& client, const QByteArray& block,
                      const QByteArray& material, const QDate& day);
    void flush();

    // Aired mode over one day, no filters.
    static airing::ProofSelection selection(const QDate& start, const QDate& end);
    // Writes the pages as the program's PDF and returns its path.
    QString renderPdf(const report::Document& document, const QString& name) const;

    QString relatoriosSource() const;

    std::unique_ptr<TDMBanco> banco;
    std::unique_ptr<TDM_Irradiacao> data;

private:
    QList<QByteArray> pendingAudio_;
    int nextAiring_ = 1;
    int nextScheduled_ = 1;
};

// SQL text literal of Windows-1252 bytes.
QByteArray sqlText(const QByteArray& bytes);

} // namespace testing_support
