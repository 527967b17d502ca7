#include "db/AudioComponents.h"

#include "db/TDMBanco.h"
#include "fb/Dataset.h"
#include "fb/Statement.h"

namespace db {

fb::Statement* newAudioStatement(QObject* owner, const char* name, const QStringList& lines)
{
    auto* statement = new fb::Statement(owner);
    statement->setObjectName(QString::fromLatin1(name));
    statement->setDatabase(DMBanco()->DB_Audio);
    statement->setTransaction(DMBanco()->Trans_Audio);
    statement->setSql(lines);
    return statement;
}

void bindToAudio(fb::Dataset* dataset, const char* name)
{
    dataset->setObjectName(QString::fromLatin1(name));
    dataset->setDatabase(DMBanco()->DB_Audio);
    dataset->setTransaction(DMBanco()->Trans_Audio);
}

void bindToAdm(fb::Dataset* dataset, const char* name)
{
    dataset->setObjectName(QString::fromLatin1(name));
    dataset->setDatabase(DMBanco()->DB_Adm);
    dataset->setTransaction(DMBanco()->Trans_Adm);
}

} // namespace db
