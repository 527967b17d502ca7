// A task without a display links the report engine and the connection module
// alone, with Qt Core and Gui: this program is that link. It builds the
// connection module, lays a template out over rows in memory, writes the pages
// as PDF and then checks that no Qt Widgets or Print Support library was
// loaded into the process.

#include "db/TDMBanco.h"
#include "fb/Database.h"
#include "report/MemoryPipeline.h"
#include "report/Report.h"
#include "report/TemplateLoader.h"
#include "report/export/PdfDevice.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    int failures = 0;
    auto check = [&failures](bool ok, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "FAILED: %s\n", what);
            ++failures;
        }
    };

    {
        TDMBanco banco; // no INI files beside this program: built-in locations, nothing opened
        check(banco.connectionFailures().isEmpty(), "the connection module reports no failure without INI files");
        check(!banco.DB_Audio->isConnected(), "the audio database stays closed");
    }

    QBuffer layout;
    layout.setData(R"(<report name="Sem janelas" pipeline="linhas">
  <detail height="6">
    <field pipeline="linhas" field="NOME" x="10" y="0" width="100" height="6"/>
  </detail>
</report>)");
    layout.open(QIODevice::ReadOnly);
    report::MemoryPipeline rows({QStringLiteral("NOME")});
    for (int i = 1; i <= 60; ++i)
        rows.append({QStringLiteral("Inserção %1").arg(i)});
    report::Report proof;
    proof.addPipeline(QStringLiteral("linhas"), &rows);
    proof.setLayout(report::TemplateLoader::load(layout, QStringLiteral("sem-janelas.xml")));
    const report::Document document = proof.run();
    check(document.pages.size() >= 2, "sixty rows of 6 mm fill more than one page");

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sem-janelas.pdf"));
    report::PdfDevice().writeToFile(document, path);
    QFile written(path);
    check(written.open(QIODevice::ReadOnly) && written.read(5) == "%PDF-", "the PDF is written");

    QFile maps(QStringLiteral("/proc/self/maps"));
    check(maps.open(QIODevice::ReadOnly), "/proc/self/maps can be read");
    const QByteArray loaded = maps.readAll();
    check(!loaded.contains("libQt6Widgets"), "Qt Widgets is not loaded");
    check(!loaded.contains("libQt6PrintSupport"), "Qt Print Support is not loaded");
    if (failures == 0)
        std::printf("report engine and connection module ran without Qt Widgets\n");
    return failures == 0 ? 0 : 1;
}
