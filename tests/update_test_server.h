#pragma once
// A local HTTPS server for the update-check tests. The certificate is made at test time with the
// openssl command and trusted only by the openers the tests build with trusting_opener(). The
// server runs on its own thread on 127.0.0.1 and answers each request path with a scripted
// response; a plain-HTTP listener beside it counts the connections that reach it.
#include "core/update/update_checker.h"

#include <QFile>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <map>
#include <memory>

using namespace ostrel;

struct TestCertificate
{
    QSslCertificate certificate;
    QSslKey key;
    QString error; // empty when the certificate was made

    // A self-signed certificate for IP 127.0.0.1, valid for one day.
    static TestCertificate make()
    {
        TestCertificate made;
        QTemporaryDir dir;
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty()) {
            made.error = QStringLiteral("the openssl command is not installed");
            return made;
        }
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                                "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", "key.pem", "-out", "cert.pem"});
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            made.error = QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
            return made;
        }
        QFile cert_file(dir.filePath(QStringLiteral("cert.pem")));
        QFile key_file(dir.filePath(QStringLiteral("key.pem")));
        if (!cert_file.open(QIODevice::ReadOnly) || !key_file.open(QIODevice::ReadOnly)) {
            made.error = QStringLiteral("openssl wrote no certificate");
            return made;
        }
        made.certificate = QSslCertificate(cert_file.readAll(), QSsl::Pem);
        made.key = QSslKey(key_file.readAll(), QSsl::Rsa, QSsl::Pem);
        if (made.certificate.isNull() || made.key.isNull())
            made.error = QStringLiteral("the certificate or key made by openssl does not load");
        return made;
    }
};

struct ScriptedResponse
{
    ScriptedResponse(int status_code = 200, QByteArray body_bytes = QByteArray())
        : status(status_code), body(std::move(body_bytes))
    {
    }
    ScriptedResponse header(const QByteArray &name, const QByteArray &value) const
    {
        ScriptedResponse r = *this;
        r.headers.append({name, value});
        return r;
    }
    // The body ends when the connection closes, with no Content-Length announced.
    ScriptedResponse without_length() const
    {
        ScriptedResponse r = *this;
        r.declare_length = false;
        return r;
    }
    // The head at once, then the body one byte per interval.
    ScriptedResponse dripping(int interval_ms) const
    {
        ScriptedResponse r = *this;
        r.drip_interval_ms = interval_ms;
        return r;
    }
    // The request is read and never answered.
    ScriptedResponse never_answering() const
    {
        ScriptedResponse r = *this;
        r.silent = true;
        return r;
    }

    int status;
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;
    bool declare_length = true;
    int drip_interval_ms = 0;
    bool silent = false;
};

class UpdateTestServer
{
public:
    explicit UpdateTestServer(const TestCertificate &certificate)
    {
        _thread.start();
        _context = new QObject;
        _context->moveToThread(&_thread);
        QMetaObject::invokeMethod(_context, [this, certificate] { _listen(certificate); }, Qt::BlockingQueuedConnection);
    }

    ~UpdateTestServer()
    {
        QMetaObject::invokeMethod(
            _context, [this] { qDeleteAll(_context->children()); }, Qt::BlockingQueuedConnection);
        _thread.quit();
        _thread.wait();
        delete _context;
    }

    bool listening() const { return _https_port != 0 && _http_port != 0; }

    // An address on this server with the path and query of original.
    QUrl https_url(const QUrl &original) const { return _local(original, QStringLiteral("https"), _https_port); }
    QUrl http_url(const QUrl &original) const { return _local(original, QStringLiteral("http"), _http_port); }

    // The response for one path (with its query); unknown paths get a 404.
    void route(const QString &path_and_query, const ScriptedResponse &response)
    {
        QMutexLocker lock(&_mutex);
        _routes[path_and_query] = response;
    }

    // The heads of the requests received over HTTPS, in order.
    QList<QByteArray> requests() const
    {
        QMutexLocker lock(&_mutex);
        return _requests;
    }

    int http_connections() const { return _http_connections; }
    // TLS connections that finished their handshake and are still open.
    int open_connections() const { return _open_connections; }

private:
    static QUrl _local(QUrl url, const QString &scheme, quint16 port)
    {
        url.setScheme(scheme);
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(port);
        return url;
    }

    void _listen(const TestCertificate &certificate)
    {
        auto *https = new QSslServer(_context);
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setLocalCertificate(certificate.certificate);
        ssl.setPrivateKey(certificate.key);
        ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
        https->setSslConfiguration(ssl);
        QObject::connect(https, &QTcpServer::pendingConnectionAvailable, https, [this, https] {
            while (QTcpSocket *socket = https->nextPendingConnection())
                _serve(socket);
        });
        if (https->listen(QHostAddress::LocalHost))
            _https_port = https->serverPort();

        // Plain HTTP: it would even answer with a good listing, so a client that followed a
        // redirect down to it would succeed; the tests expect it never to be reached.
        auto *http = new QTcpServer(_context);
        QObject::connect(http, &QTcpServer::newConnection, http, [this, http] {
            while (QTcpSocket *socket = http->nextPendingConnection()) {
                ++_http_connections;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    const QByteArray body = "[{\"tag_name\": \"v9.0.0\", \"html_url\": \"https://example.invalid/r\"}]";
                    socket->readAll();
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        if (http->listen(QHostAddress::LocalHost))
            _http_port = http->serverPort();
    }

    void _serve(QTcpSocket *socket)
    {
        ++_open_connections;
        auto received = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            --_open_connections;
            socket->deleteLater();
        });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
            if (received->contains("\r\n\r\n")) {
                socket->readAll();
                return;
            }
            *received += socket->readAll();
            const qsizetype end = received->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QByteArray head = received->left(end);
            const QList<QByteArray> request_line = head.left(head.indexOf("\r\n")).split(' ');
            const QString target = request_line.size() > 1 ? QString::fromLatin1(request_line.at(1)) : QString();
            ScriptedResponse response(404, "not found");
            {
                QMutexLocker lock(&_mutex);
                _requests.append(head);
                const auto found = _routes.find(target);
                if (found != _routes.end())
                    response = found->second;
            }
            _answer(socket, response);
        });
    }

    static void _answer(QTcpSocket *socket, const ScriptedResponse &response)
    {
        if (response.silent)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Scripted\r\n";
        for (const auto &[name, value] : response.headers)
            head += name + ": " + value + "\r\n";
        if (response.declare_length)
            head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        if (response.drip_interval_ms <= 0) {
            socket->write(head + response.body);
            socket->disconnectFromHost();
            return;
        }
        socket->write(head);
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = response.body] {
            if (*sent >= body.size()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(body.mid((*sent)++, 1));
        });
        timer->start(response.drip_interval_ms);
    }

    QThread _thread;
    QObject *_context = nullptr;
    std::atomic<quint16> _https_port{0};
    std::atomic<quint16> _http_port{0};
    std::atomic<int> _http_connections{0};
    std::atomic<int> _open_connections{0};
    mutable QMutex _mutex;
    std::map<QString, ScriptedResponse> _routes;
    QList<QByteArray> _requests;
};

// The HTTPS client of the program, trusting exactly the test certificate.
inline HttpsOpener trusting_opener(const TestCertificate &certificate)
{
    HttpsOpener opener;
    opener.ssl_configuration.setCaCertificates({certificate.certificate});
    return opener;
}

// Sends the program's request to the test server instead of the real host, keeping its path,
// query and headers; everything else goes through the given client unchanged.
inline Opener redirected_to(const UpdateTestServer &server, HttpsOpener client)
{
    return [&server, client](const QNetworkRequest &request, double time_out_seconds) {
        QNetworkRequest local(request);
        local.setUrl(server.https_url(request.url()));
        return client(local, time_out_seconds);
    };
}
