#include "report/export/PdfDevice.h"

#include "report/PdfFile.h"
#include "report/Report.h"
#include "report/export/ExportError.h"
#include "report/export/PageQueue.h"
#include "report/export/StagedFiles.h"

#include <exception>
#include <thread>

namespace report {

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
        // The pages are drawn into the PDF on a thread of their own while the
        // next ones are laid out: the two take about as long as each other.
        PageQueue queue;
        bool written = false;
        std::exception_ptr failure;
        std::thread drawing([&] {
            try {
                PdfFile pdf(device, report.layout().title, subject);
                while (std::optional<Page> page = queue.take())
                    pdf.addPage(*page);
                written = !queue.abandoned() && pdf.finish();
            } catch (...) {
                failure = std::current_exception();
                queue.abandon();
            }
        });
        try {
            report.runPageByPage([&](Page&& page, int number, int count) {
                if (!queue.put(std::move(page)))
                    return; // the drawing failed: its reason is raised below
                pageDone(number, count);
            });
            queue.close();
        } catch (...) {
            queue.abandon();
            drawing.join();
            throw;
        }
        drawing.join();
        if (failure)
            std::rethrow_exception(failure);
        if (!written)
            throw ExportError::writeFailed(device);
    });
    files.commit();
}

} // namespace report
