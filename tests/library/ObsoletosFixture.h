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

    static QString countText(int count) { return QString::number(count) + " arquivo(s) movido(s) com sucesso!"; }
};
