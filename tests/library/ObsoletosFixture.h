#pragma once

#include "LibraryFixture.h"

#include "db/TDMBanco.h"
#include "library/TDM_Obsoletos.h"
#include "library/TFrmMoveObsoletos.h"

#include <memory>

// The MOVEROBSOLETOS window running in this process.
class ObsoletosFixture : public LibraryFixture {
public:
    // Connection module, data module and the window, shown (the list is
    // reloaded); destroyed in reverse order, which commits and closes.
    struct Session {
        Session();
        ~Session();
        std::unique_ptr<TDMBanco> banco;
        std::unique_ptr<TDM_Obsoletos> dataModule;
        std::unique_ptr<TFrmMoveObsoletos> window;
    };

    // Presses "Mover arquivos" as the user does; the texts of the boxes it showed.
    QStringList press(Session& session) const;

    // A file with some content under the program folder.
    void put(const QString& relative, const QByteArray& content = "audio") const { folder.write(relative, content); }
    // A line of the list file: the file name in columns 1-90, the display name after it.
    static QByteArray listLine(const QByteArray& arquivo, const QByteArray& nome = "Cliente");

    // The texts of a grid's one column, all rows read.
    static QStringList gridTexts(const Session& session, const char* grid);

    // Makes Obsoletos a link into a folder on another file system (a folder
    // under /dev/shm), so moves there are copies; false when that folder is on
    // the program folder's file system after all.
    bool putObsoletosOnAnotherFileSystem(const QString& elsewhere) const;

    static QString countText(int count) { return QString::number(count) + " arquivo(s) movido(s) com sucesso!"; }
};
