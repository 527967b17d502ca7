#include "report/export/PdfDevice.h"

#include "report/PdfFile.h"
#include "report/Report.h"
#include "report/export/ExportError.h"
#include "report/export/PageQueue.h"
#include "report/export/StagedFiles.h"

#include <QScopeGuard>

#include <exception>
#include <optional>
#include <thread>

namespace report {

namespace {

// Reports shorter than this are drawn on the calling thread.
constexpr int pagesDrawnHere = 50;

} // namespace

void PdfDevice::writeToDevice(const Document& document, QIODevice& device) const
{
    if (!PdfFile::write(document, device, [this](int done, int total) { pageDone(done, total); }))
        throw ExportError::writeFailed(device);
}

void PdfDevice::writeReportToFile(Report& report, const QString& subject, const QString& fileName) const
{
    StagedFiles::checkTarget(fileName);
    StagedFiles files;
    writeOneFile(fileName, files, [&](QIODevice& device) {
        const QString title = report.layout().title;
        // A long report's pages are drawn into the PDF on a thread of their
        // own while the next ones are laid out: the two take about as long as
        // each other. A short one is drawn here: a new thread loads its fonts
        // afresh, which costs more than it saves.
        std::optional<PdfFile> here;
        PageQueue queue;
        std::thread drawing;
        bool written = false;
        std::exception_ptr failure;
        const auto stopDrawing = qScopeGuard([&] {
            if (drawing.joinable()) {
                queue.abandon();
                drawing.join();
            }
        });
        report.runPageByPage([&](Page&& page, int number, int count) {
            if (number == 1 && count < pagesDrawnHere)
                here.emplace(device, title, subject);
            else if (number == 1)
                drawing = std::thread([&] {
                    try {
                        PdfFile pdf(device, title, subject);
                        while (std::optional<Page> next = queue.take())
                            pdf.addPage(*next);
                        written = !queue.abandoned() && pdf.finish();
                    } catch (...) {
                        failure = std::current_exception();
                        queue.abandon();
                    }
                });
            if (here)
                here->addPage(page);
            else if (!queue.put(std::move(page)))
                return; // the drawing failed: its reason is raised below
            pageDone(number, count);
        });
        if (drawing.joinable()) {
            queue.close();
            drawing.join();
            if (failure)
                std::rethrow_exception(failure);
        } else {
            if (!here)
                here.emplace(device, title, subject);
            written = here->finish();
        }
        if (!written)
            throw ExportError::writeFailed(device);
    });
    files.commit();
}

} // namespace report
