#pragma once

// Runs isql-style scripts against Firebird databases. The script names its
// database with CONNECT (or CREATE DATABASE); that connection, its
// transactions and the settings (dialect, automatic commit of definitions,
// character set) stay with the runner for every later script it executes,
// until another CONNECT replaces them or close() ends them. Work that no
// COMMIT committed is committed when the connection closes.
//
// A failing statement raises the error event with the database's (or the
// runner's) error text and the statement's text, passwords masked; the
// handler answers true to go on with the next statement, false to stop the
// script. Either way execute() returns normally. After SET BAIL ON the first
// failing statement stops the script without raising the event. Every
// failing statement is counted (failureCount), whatever the answer.

#include "fb/script/ScriptSession.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

namespace fb {

class ScriptSplitter;
struct ScriptCommand;

class ScriptRunner {
public:
    using ErrorHandler = std::function<bool(const QString& errorText, const QByteArray& statementText)>;

    // INPUT files nested deeper than this stop with an error event.
    static constexpr int kMaxInputDepth = 16;

    ScriptRunner();
    ~ScriptRunner(); // close(); a failure there is dropped
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Empties the script text.
    void clear();
    // Reads the file's bytes as the script text. Raises fb::Error naming the
    // file and the system's reason when it cannot be read (the script is then
    // empty). INPUT paths in it are taken from the file's folder.
    void loadFromFile(const QString& path);
    // The script text; INPUT paths in it are taken from the working folder.
    void setScript(const QByteArray& text);
    const QByteArray& script() const { return script_; }

    // Terminator that every execute() starts with (";" by default).
    void setTerminator(const QByteArray& terminator);
    const QByteArray& terminator() const { return terminator_; }

    // Without a handler, the first failing statement stops the script.
    void setErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }
    // Called before each statement runs: a window may let itself paint there.
    void setStatementHook(std::function<void()> hook) { statementHook_ = std::move(hook); }

    // Runs the script's statements in order.
    void execute();
    // Commits the runner's work and closes its connection. Raises fb::Error
    // if the commit fails (the work is then rolled back; the connection is
    // closed anyway).
    void close();

    bool connected() const { return session_.connected(); }
    int sqlDialect() const { return session_.dialect(); }
    bool autoDdl() const { return session_.autoDdl(); }
    bool bail() const { return bail_; }
    bool planOnly() const { return session_.planOnly(); }

    // How long a statement waits on a lock held elsewhere before it fails
    // (ScriptSession::kLockTimeout unless set).
    void setLockTimeout(std::chrono::seconds timeout) { session_.setLockTimeout(timeout); }

    // Statements that failed in every execute() so far.
    int failureCount() const { return failures_; }

    // File and line of the statement that runs (empty file: the script text
    // itself); meaningful inside the error handler.
    const QString& currentFile() const { return currentFile_; }
    qsizetype currentLine() const { return currentLine_; }

private:
    void runText(const QByteArray& text, const QString& file, int depth, ScriptSplitter* parent);
    void runStatement(const QByteArray& statement, int depth, ScriptSplitter& splitter);
    void runInput(const QByteArray& name, int depth, ScriptSplitter& splitter);
    void runBulkInsert(const QByteArray& statement, ScriptSplitter& splitter);
    // CREATE DATABASE with the character set of SET NAMES, as isql sends it.
    QByteArray createDatabaseText(const ScriptCommand& command) const;
    // Raises the error event; a "stop" answer ends execute().
    void report(const QString& errorText, const QByteArray& statement);

    ScriptSession session_;
    QByteArray script_;
    QString scriptFile_;
    QByteArray terminator_ = ";";
    ErrorHandler errorHandler_;
    std::function<void()> statementHook_;
    QString currentFile_;
    qsizetype currentLine_ = 0;
    int failures_ = 0;
    bool bail_ = false;
    bool stopped_ = false;
};

} // namespace fb
