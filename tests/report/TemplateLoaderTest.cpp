#include "report/TemplateError.h"
#include "report/TemplateLoader.h"
#include "support/NamedCase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using report::TemplateError;
using report::TemplateLoader;

namespace {

const QString relatorios = QStringLiteral(SONAVEX_SCHEMA_DIR "/../Relatorios");

// A small valid template; the malformed cases change one thing in it.
const QByteArray validTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="Teste" title="Teste" pipeline="Linhas">
  <page paper="A4" marginLeft="10" marginTop="10" marginRight="10" marginBottom="10"/>
  <title height="20">
    <label name="ppDataInicio" text="" x="0" y="0" width="30" height="5"/>
  </title>
  <detail height="5">
    <field pipeline="Linhas" field="NOME" x="0" y="0" width="50" height="5"/>
  </detail>
</report>
)";

QString loadMessage(const QString& path)
{
    try {
        TemplateLoader::loadFile(path);
    } catch (const TemplateError& error) {
        return error.text();
    }
    return {};
}

struct MalformedCase : testing_support::NamedCase {
    std::function<void(const QString& path)> make; // writes the case at path
    const char* expected;                          // part of the message
    int line;                                      // line named in the message; 0: none
};

void writeText(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

auto replaced(const char* from, const char* to)
{
    return [from, to](const QString& path) { writeText(path, QByteArray(validTemplate).replace(from, to)); };
}

class MalformedTemplate : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedTemplate, IsRefusedWithFileLineAndReason)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RP_Teste.rtm"));
    GetParam().make(path);
    const QString message = loadMessage(path);
    ASSERT_FALSE(message.isEmpty()) << "the template must be refused";
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().expected))) << message.toStdString();
    if (GetParam().line > 0) {
        EXPECT_TRUE(message.contains(QStringLiteral("linha %1:").arg(GetParam().line))) << message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loader, MalformedTemplate,
    ::testing::Values(
        MalformedCase{"UnknownBand", replaced("<detail height", "<rodape height"), "faixa desconhecida <rodape>", 7},
        MalformedCase{"MissingAttribute", replaced(R"( pipeline="Linhas" field="NOME")", R"( pipeline="Linhas")"),
                      "falta o atributo \"field\" em <field>", 8},
        MalformedCase{"BadNumber", replaced(R"(<detail height="5">)", R"(<detail height="5,5mm">)"),
                      "deve ser um número, não \"5,5mm\"", 7},
        MalformedCase{"NegativeSize", replaced(R"(width="50")", R"(width="-50")"), "não pode ser negativo", 8},
        MalformedCase{"UnknownAttribute", replaced(R"(x="0" y="0" width="50")", R"(x="0" y="0" largura="50")"),
                      "atributo desconhecido \"largura\"", 8},
        MalformedCase{"UnknownElement", replaced("<label ", "<texto "), "elemento desconhecido <texto>", 5},
        MalformedCase{"BadColour", replaced(R"(width="30" height="5")", R"(width="30" height="5" color="azulado")"),
                      "cor inválida \"azulado\"", 5},
        MalformedCase{"Truncated",
                      [](const QString& path) { writeText(path, validTemplate.left(validTemplate.indexOf("<detail"))); },
                      "", 0},
        MalformedCase{"BinaryBytes",
                      [](const QString& path) {
                          QByteArray bytes(validTemplate);
                          bytes.insert(bytes.indexOf("<detail"), QByteArray("\x00\x01\xff\xfe\x02garbage", 12));
                          writeText(path, bytes);
                      },
                      "XML malformado", 0},
        MalformedCase{"RandomBinary",
                      [](const QString& path) {
                          QByteArray bytes;
                          for (int i = 0; i < 4096; ++i)
                              bytes.append(static_cast<char>((i * 7919 + 13) % 256));
                          writeText(path, bytes);
                      },
                      "XML malformado", 0},
        MalformedCase{"EmptyFile", [](const QString& path) { writeText(path, {}); }, "o arquivo está vazio", 0},
        MalformedCase{"NotAReport", [](const QString& path) { writeText(path, "<html><body/></html>"); },
                      "o elemento principal deve ser <report>", 1},
        MalformedCase{"Directory", [](const QString& path) { QDir().mkpath(path); }, "é uma pasta", 0},
        MalformedCase{"HundredMegabytes",
                      [](const QString& path) {
                          QFile file(path);
                          ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                          file.write(validTemplate);
                          ASSERT_TRUE(file.resize(100LL * 1024 * 1024)); // sparse: quick to make
                      },
                      "arquivo grande demais", 0},
        MalformedCase{"BandsTallerThanPage", replaced(R"(<title height="20">)", R"(<title height="290">)"),
                      "as faixas são mais altas que a página", 0},
        MalformedCase{"DetailOfNoHeight", replaced(R"(<detail height="5">)", R"(<detail height="0">)"),
                      "a faixa <detail> deve ter altura maior que zero", 7},
        MalformedCase{"DetailOfNoHeightWritten0_0", replaced(R"(<detail height="5">)", R"(<detail height="0.0">)"),
                      "a faixa <detail> deve ter altura maior que zero", 7},
        MalformedCase{"NegativeDetailHeight", replaced(R"(<detail height="5">)", R"(<detail height="-5">)"),
                      "não pode ser negativo", 7}),
    testing_support::CaseName());

// A FIFO in the template's place is refused at once: opening it would wait
// for a writer for ever and freeze the window. Should the loader block, the
// test opens the writer's end itself after a while so that it ends, and fails.
TEST(Loader, FifoIsRefusedWithoutWaitingForAWriter)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RP_IrrData.rtm"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    std::future<QString> loading = std::async(std::launch::async, [path] { return loadMessage(path); });
    const bool ended = loading.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!ended) {
        const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    const QString message = loading.get();
    EXPECT_TRUE(ended) << "the loader waited on the FIFO";
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Não é um arquivo comum"))) << message.toStdString();
}

TEST(Loader, TruncatedFileNamesTheEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RP_Cortado.rtm"));
    writeText(path, validTemplate.left(validTemplate.indexOf("<detail")));
    const QString message = loadMessage(path);
    EXPECT_TRUE(message.contains(QStringLiteral("termina antes do fim")) || message.contains(QStringLiteral("XML malformado")))
        << message.toStdString();
}

TEST(Loader, MissingFileGivesTheFullPath)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Relatorios/RP_IrrData.rtm"));
    EXPECT_EQ(loadMessage(path), QStringLiteral("Arquivo não encontrado: ") + path);
}

TEST(Loader, ValidTemplateKeepsEverything)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RP_Teste.rtm"));
    writeText(path, validTemplate);
    const report::ReportTemplate layout = TemplateLoader::loadFile(path);
    EXPECT_EQ(layout.pipeline, QStringLiteral("Linhas"));
    EXPECT_DOUBLE_EQ(layout.page.marginLeft, 10.0);
    ASSERT_TRUE(layout.titleBand && layout.detail);
    EXPECT_EQ(layout.detail->elements.at(0).field, QStringLiteral("NOME"));
    EXPECT_EQ(layout.titleBand->elements.at(0).name, QStringLiteral("ppDataInicio"));
}

TEST(Loader, ReadmeExampleLoads)
{
    QFile readme(relatorios + QStringLiteral("/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QByteArray text = readme.readAll();
    const qsizetype start = text.indexOf("```xml\n") + 7;
    const QByteArray example = text.mid(start, text.indexOf("```", start) - start);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Exemplo.rtm"));
    writeText(path, example);
    const report::ReportTemplate layout = TemplateLoader::loadFile(path);
    EXPECT_EQ(layout.pipeline, QStringLiteral("DBRPIrradiacao"));
    ASSERT_TRUE(layout.summary.has_value());
}

// The templates shipped with the program all load and carry the period labels.
struct ShippedCase : testing_support::NamedCase {
    const char* file;
};

class ShippedTemplate : public ::testing::TestWithParam<ShippedCase> {};

TEST_P(ShippedTemplate, LoadsWithPeriodLabels)
{
    report::ReportTemplate layout =
        TemplateLoader::loadFile(relatorios + QLatin1Char('/') + QLatin1String(GetParam().file));
    EXPECT_NE(layout.findLabel(QStringLiteral("ppDataInicio")), nullptr);
    EXPECT_NE(layout.findLabel(QStringLiteral("ppDataFim")), nullptr);
    const bool aired = !QString::fromLatin1(GetParam().file).startsWith(QLatin1String("RP_Not"));
    EXPECT_EQ(layout.pipeline, aired ? QStringLiteral("DBRPIrradiacao") : QStringLiteral("DBRPNotIrradiacao"));
    ASSERT_EQ(layout.groups.size(), 1u);
    EXPECT_EQ(layout.groups[0].field, aired ? QStringLiteral("IRR_DATA") : QStringLiteral("COM_DATA"));
}

INSTANTIATE_TEST_SUITE_P(Relatorios, ShippedTemplate,
                         ::testing::Values(
                             ShippedCase{{"RPIrrData"}, "RP_IrrData.rtm"},
                             ShippedCase{{"RPNotIrrData"}, "RP_NotIrrData.rtm"},
                             ShippedCase{{"RPIrrBreak"}, "RP_IrrBreak.rtm"},
                             ShippedCase{{"RPNotIrrBreak"}, "RP_NotIrrBreak.rtm"},
                             ShippedCase{{"RPIrrCliente"}, "RP_IrrCliente.rtm"},
                             ShippedCase{{"RPNotIrrCliente"}, "RP_NotIrrCliente.rtm"},
                             ShippedCase{{"RPIrrDispositivo"}, "RP_IrrDispositivo.rtm"},
                             ShippedCase{{"RPNotIrrDispositivo"}, "RP_NotIrrDispositivo.rtm"},
                             ShippedCase{{"RPIrrBreakCliente"}, "RP_IrrBreakCliente.rtm"},
                             ShippedCase{{"RPNotIrrBreakCliente"}, "RP_NotIrrBreakCliente.rtm"},
                             ShippedCase{{"RPIrrBreakDispositivo"}, "RP_IrrBreakDispositivo.rtm"},
                             ShippedCase{{"RPNotIrrBreakDispositivo"}, "RP_NotIrrBreakDispositivo.rtm"}),
                         testing_support::CaseName());

} // namespace
