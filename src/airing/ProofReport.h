#pragma once

#include "airing/ProofSelection.h"
#include "report/DatasetPipeline.h"
#include "report/Report.h"

#include <memory>

class TDM_Irradiacao;

namespace airing {

// A proof report bound to the data module's queries by the pipeline names
// the templates use: DBRPEmpresa (station data), DBRPIrradiacao (airing
// log), DBRPNotIrradiacao (schedule).
class ProofReport {
public:
    explicit ProofReport(TDM_Irradiacao& data);

    // The name the templates read the airing log by.
    static const QString airingsPipeline;

    report::Report& report() { return report_; }

    // Writes the period into the two labels as "dd/MM/yyyy" and notes what
    // the proof covers as its subject. A layout that lacks either label is
    // refused: a proof without its period misleads.
    void setPeriod(const QString& startLabel, const QString& endLabel, const ProofSelection& selection);

    report::Document run();
    // What the proof covers, as its PDF's subject names it.
    const QString& subject() const { return subject_; }
    // The layout started, to be run a slice at a time; the proof must outlive it.
    std::unique_ptr<report::ReportLayout> start();

private:
    report::DatasetPipeline empresa_;
    report::DatasetPipeline irradiacao_;
    report::DatasetPipeline comercial_;
    report::Report report_;
    QString subject_; // the PDF's subject: what the proof covers
};

} // namespace airing
