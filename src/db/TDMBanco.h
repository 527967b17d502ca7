#pragma once

#include <QObject>

namespace fb {
class Database;
class Statement;
class Transaction;
} // namespace fb

// The connection module: the audio and the administrative database with
// their transactions. Created first in every task that uses a database;
// creating it reads BaseAudio.ini and BaseAdm.ini and opens both connections.
// The one instance is reached as DMBanco() by the task data modules.
class TDMBanco : public QObject {
    Q_OBJECT
public:
    explicit TDMBanco(QObject* parent = nullptr);
    ~TDMBanco() override;

    static TDMBanco* instance();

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
};

TDMBanco* DMBanco();
