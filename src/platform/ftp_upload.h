#pragma once
// File transfer to the print service's upload server: one control connection (explicit FTPS, TLS for
// the whole session, the server's certificate checked) reused for every folder and file of an order.
// Each operation runs on a worker thread while the calling thread keeps handling window events, so a
// window's Cancel button works during a send; Abort, callable from any thread, stops the send in
// progress. Error texts name the server and the failure, never the account's password.

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

namespace platform {

struct FtpAccount {
    QString host;
    int port = 21;
    QString user;
    QString password;
    // A certificate file to trust in place of the system's store (empty: the system's store).
    QString caFile;
    // Time-out of connecting and of any stretch without progress while a command or a send runs.
    int timeoutMs = 15000;
};

// What went wrong, for a message in words; the transfer library's own text stays in FtpResult::error.
enum class FtpFailure {
    None,
    NoEncryption,   // the server refused TLS: nothing went in the clear
    LoginRefused,   // the user name or password was refused
    Certificate,    // the server's certificate could not be checked (error says why)
    ConnectionCut,  // the connection broke
    NoAnswer,       // the server stayed silent past the time-out
    Unreachable,    // no connection could be made to the host
    Refused,        // the server did not take the file (no right to write)
    NoRoom,         // the server has no room for the file (a 452 or 552 reply)
    Other,
};

// Why a certificate was not trusted, where the TLS library says so.
enum class CertificateFault {
    None,
    SelfSigned, // signed by the server itself
    Unknown,    // another reason: FtpResult::error says which
};

struct FtpResult {
    bool ok = false;
    QString error; // why it failed (empty when ok)
    bool connectionFailed = false; // the session itself could not be made (connect, TLS, login)
    FtpFailure failure = FtpFailure::None;
    CertificateFault certificate = CertificateFault::None; // with FtpFailure::Certificate
};

class FtpClient {
public:
    explicit FtpClient(FtpAccount account);
    ~FtpClient();
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    // Creates each folder (absolute remote paths, "/a/b") in turn; a folder that exists already is no
    // failure. Fails only when the session cannot be made.
    FtpResult MakeFolders(const QStringList& paths);
    // Sends a local file (stored or native path) under a remote name relative to the account's home.
    // progress gets 0..100 on the calling thread while the send runs.
    FtpResult Send(const QString& localPath, const QString& remoteName, const std::function<void(int)>& progress = {});

    // Asks the operation in progress to stop, also while it waits for the server to answer; it then
    // fails at once. Cleared by ClearAbort.
    void Abort();
    void ClearAbort();

    const FtpAccount& Account() const { return m_account; }

    struct State;

private:
    FtpAccount m_account;
    std::unique_ptr<State> m_state;
};

} // namespace platform
