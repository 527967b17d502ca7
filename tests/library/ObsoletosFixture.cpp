#include "ObsoletosFixture.h"

#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <sys/stat.h>

ObsoletosFixture::Session::Session()
    : banco(std::make_unique<TDMBanco>()),
      dataModule(std::make_unique<TDM_Obsoletos>(*banco)),
      window(std::make_unique<TFrmMoveObsoletos>(dataModule.get()))
{
    window->show();
}

ObsoletosFixture::Session::~Session()
{
    window.reset();
    dataModule.reset();
    banco.reset();
}

bool ObsoletosFixture::putObsoletosOnAnotherFileSystem(const QString& elsewhere) const
{
    struct stat here {}, there {};
    if (::stat(QFile::encodeName(folder.path()).constData(), &here) != 0
        || ::stat(QFile::encodeName(elsewhere).constData(), &there) != 0) {
        ADD_FAILURE() << "cannot look at " << elsewhere.toStdString();
        return false;
    }
    if (here.st_dev == there.st_dev)
        return false;
    if (!QFile::link(elsewhere, folder.file("Obsoletos"))) {
        ADD_FAILURE() << "cannot link Obsoletos to " << elsewhere.toStdString();
        return false;
    }
    return true;
}

QStringList ObsoletosFixture::press(Session& session) const
{
    const qsizetype before = answers->boxes().size();
    auto* button = session.window->findChild<QPushButton*>("SBMoveObsoletos");
    EXPECT_NE(button, nullptr);
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
    return answers->texts().mid(before);
}

QByteArray ObsoletosFixture::listLine(const QByteArray& arquivo, const QByteArray& nome)
{
    return arquivo + QByteArray(90 - arquivo.size(), ' ') + nome + "\r\n";
}

QStringList ObsoletosFixture::gridTexts(const Session& session, const char* grid)
{
    QStringList texts;
    auto* view = session.window->findChild<QTableView*>(grid);
    EXPECT_NE(view, nullptr) << grid;
    if (!view)
        return texts;
    QAbstractItemModel* model = view->model();
    while (model->canFetchMore({}))
        model->fetchMore({});
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}
