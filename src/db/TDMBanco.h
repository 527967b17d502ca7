#pragma once

#include <QObject>
#include <QStringList>

namespace fb {
class Database;
class Statement;
class Transaction;
} // namespace fb

// The connection module: the audio and the administrative database with
// their transactions. Created first in every task that uses a database;
// creating it reads BaseAudio.ini and BaseAdm.ini and opens both connections.
// The task hands it to the data modules that work on its databases.
//
// The module shows nothing: a connection that fails at creation is listed in
// connectionFailures() (the messages, in the order the databases were tried)
// and the task that made the module shows them; close() hands back what could
// not be committed at the end for the task to show.
class TDMBanco : public QObject {
    Q_OBJECT
public:
    explicit TDMBanco(QObject* parent = nullptr);
    ~TDMBanco() override;

    // The messages of the connections that failed at creation, audio first:
    // "Não foi possível conectar com a Base de dados" and/or
    // "Não foi possível conectar com a Base de dados administrativa".
    const QStringList& connectionFailures() const { return connectionFailures_; }

    // Closes both connections, committing what still runs; returns the
    // database's text of each commit that failed (its work is lost). The
    // destructor closes too, but silently: a failure there only marks the
    // run failed.
    QStringList close();

    // Where the suite's installer puts the two databases on a station; used
    // when BaseAudio.ini / BaseAdm.ini name no other location.
    static constexpr const char* builtInAudioLocation = "C:\\Kavlo\\Kavlodb\\KAVLOAUDIO.FDB";
    static constexpr const char* builtInAdmLocation = "C:\\Kavlo\\Kavlodb\\KAVLOADM.FDB";

    fb::Database* DB_Audio;
    fb::Transaction* Trans_Audio;
    fb::Database* DB_Adm;
    fb::Transaction* Trans_Adm;
    fb::Statement* Q_GravaGUID;

private:
    void DataModuleCreate();
    void connectFromIni(fb::Database* database, const QString& iniName, const QString& failureMessage);

    QStringList connectionFailures_;
};

