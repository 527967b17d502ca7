#include "db/AudioComponents.h"

#include "db/TDMBanco.h"
#include "fb/Dataset.h"
#include "fb/Statement.h"

namespace db {

fb::Statement* newAudioStatement(TDMBanco& banco, QObject* owner, const char* name, const QStringList& lines)
{
    auto* statement = new fb::Statement(owner);
    statement->setObjectName(QString::fromLatin1(name));
    statement->setDatabase(banco.DB_Audio);
    statement->setTransaction(banco.Trans_Audio);
    statement->setSql(lines);
    return statement;
}

void bindToAudio(TDMBanco& banco, fb::Dataset* dataset, const char* name)
{
    dataset->setObjectName(QString::fromLatin1(name));
    dataset->setDatabase(banco.DB_Audio);
    dataset->setTransaction(banco.Trans_Audio);
}

void bindToAdm(TDMBanco& banco, fb::Dataset* dataset, const char* name)
{
    dataset->setObjectName(QString::fromLatin1(name));
    dataset->setDatabase(banco.DB_Adm);
    dataset->setTransaction(banco.Trans_Adm);
}

} // namespace db
