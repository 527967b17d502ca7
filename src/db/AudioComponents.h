#pragma once

#include <QStringList>

class QObject;
class TDMBanco;

namespace fb {
class Dataset;
class Statement;
} // namespace fb

namespace db {

// Components of a task data module bound to the audio database and its
// transaction of the connection module, named for findChild.
fb::Statement* newAudioStatement(TDMBanco& banco, QObject* owner, const char* name, const QStringList& lines);
// Binds a dataset (query or table) made by the caller the same way.
void bindToAudio(TDMBanco& banco, fb::Dataset* dataset, const char* name);
// Binds a dataset to the administrative database and its transaction.
void bindToAdm(TDMBanco& banco, fb::Dataset* dataset, const char* name);

} // namespace db
