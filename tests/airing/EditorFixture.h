#pragma once

#include "AiringFixture.h"

#include <QPointer>
#include <QSet>

class TFrmEditaIrradiacao;

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace airing_testing {

// The search window of a run with the record editor open on one device name,
// as "Editar" opens it (shown, not modal, so that the test drives it).
class EditorFixture : public AiringFixture {
public:
    void TearDown() override;

    void openEditor(const QByteArray& device = "PAO DOURADO 30S");
    void closeEditor();

    // Names of the toolbar's enabled data buttons.
    QSet<QString> enabledButtons() const;
    // A row of TB_IRRADIACAO as committed, read from another attachment:
    // contract, client, block, file, device, time, type, duration, date.
    QVariantList stored(int code) const;
    QList<int> storedCodes() const;
    // The committed row `code` is a new airing of the latest PAO DOURADO 30S
    // contract row (contract 100, block 10:00, type C, no duration) at that time.
    void expectNewPaoDouradoRow(int code, const QDate& date, const QByteArray& time) const;
    void click(QWidget* button) const;
    void typeTime(const QString& digits) const;
    // Digits typed into the date box from its first position.
    void typeDate(const QString& digits) const;

    QPointer<TFrmEditaIrradiacao> editor;
};

// Holds a row locked from another attachment until it goes.
class RowLock {
public:
    RowLock(const QByteArray& location, const QByteArray& updateSql);
    ~RowLock();

private:
    std::unique_ptr<fb::Database> database_;
    std::unique_ptr<fb::Transaction> transaction_;
};

} // namespace airing_testing
