#pragma once
// A local package index for the package tests, with no network: tiny packages are built into
// wheels (and one sdist whose build fails) from source trees written here, and served as a
// PEP 503 simple index on 127.0.0.1 by a QTcpServer on the test's own thread. pip reaches it
// through PIP_INDEX_URL. The server can cut a file download short and stop listening (the network
// going away mid-download), or hold it after the first bytes (a slow download to cancel).
#include "process_test_support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <sys/socket.h>

struct DemoPackage
{
    QString name;          // the project name, as in pyproject.toml
    QString version;
    QString summary;
    QStringList depends;   // requirements
    QByteArray backend;    // when set: an sdist built by this in-tree back-end (backend.py)
};

class PackageIndexServer : public QObject
{
    Q_OBJECT
public:
    enum class FileMode { Serve, CutShort, Hold };

    // The packages the tests use: an app that needs a base, the base in two versions, a package
    // that cannot be built, and one whose build writes its process id to $OSTREL_DEMO_PID_FILE,
    // ignores Ctrl+C and never ends.
    static QList<DemoPackage> demo_packages()
    {
        return {
            {"ostrel-demo-base", "1.0", "Base of the demo", {}, {}},
            {"ostrel-demo-base", "2.0", "Base of the demo", {}, {}},
            {"ostrel-demo-app", "1.0", "App of the demo", {"ostrel-demo-base"}, {}},
            {"ostrel-demo-broken", "1.0", "Does not build", {},
             "def build_wheel(*args, **kwargs):\n"
             "    raise RuntimeError('no compiler for this package')\n"},
            {"ostrel-demo-endless", "1.0", "Builds for ever", {},
             "import os, signal, time\n"
             "def build_wheel(*args, **kwargs):\n"
             "    signal.signal(signal.SIGINT, signal.SIG_IGN)\n"
             "    with open(os.environ['OSTREL_DEMO_PID_FILE'], 'w') as f:\n"
             "        f.write(str(os.getpid()))\n"
             "    time.sleep(300)\n"},
        };
    }

    static QString normalized(const QString &name)
    {
        return name.toLower().replace(QRegularExpression(QStringLiteral("[-_.]+")), QStringLiteral("-"));
    }

    // Builds the packages with Debian's python3 and pip; the error is empty when all were made.
    QString build(const QList<DemoPackage> &packages)
    {
        if (!_dir.isValid())
            return QStringLiteral("no temporary folder");
        QStringList trees;
        for (const DemoPackage &package : packages) {
            const QString module = QString(package.name).replace('-', '_');
            const QString tree = _dir.filePath(QStringLiteral("src/%1-%2").arg(module, package.version));
            if (!package.backend.isEmpty()) {
                // An in-tree build back-end with no requirements: pip builds it without an index.
                const QString root = module + '-' + package.version;
                const QString folder = tree + '/' + root;
                QDir().mkpath(folder);
                write(folder + "/pyproject.toml", "[build-system]\nrequires = []\nbuild-backend = \"backend\"\n"
                                                  "backend-path = [\".\"]\n");
                write(folder + "/backend.py", package.backend);
                write(folder + "/PKG-INFO", QStringLiteral("Metadata-Version: 2.1\nName: %1\nVersion: %2\n")
                                                .arg(package.name, package.version).toUtf8());
                QProcess tar;
                tar.setWorkingDirectory(tree);
                QDir().mkpath(_dir.filePath("files"));
                tar.start("tar", {"czf", _dir.filePath("files/" + root + ".tar.gz"), root});
                if (!tar.waitForFinished(30000) || tar.exitCode() != 0)
                    return "tar failed: " + QString::fromLocal8Bit(tar.readAll());
                continue;
            }
            QDir().mkpath(tree + '/' + module);
            QString depends;
            for (const QString &requirement : package.depends)
                depends += '"' + requirement + "\", ";
            write(tree + "/pyproject.toml",
                  QStringLiteral("[build-system]\nrequires = [\"setuptools\"]\nbuild-backend = \"setuptools.build_meta\"\n"
                                 "[project]\nname = \"%1\"\nversion = \"%2\"\ndescription = \"%3\"\ndependencies = [%4]\n")
                      .arg(package.name, package.version, package.summary, depends)
                      .toUtf8());
            write(tree + '/' + module + "/__init__.py", QStringLiteral("VERSION = '%1'\n").arg(package.version).toUtf8());
            trees << tree;
        }
        // One tree per pip run: pip refuses two versions of one package in the same run.
        for (const QString &tree : trees) {
            QProcess pip;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("PIP_NO_INDEX", "1");
            environment.insert("PIP_DISABLE_PIP_VERSION_CHECK", "1");
            pip.setProcessEnvironment(environment);
            pip.setProcessChannelMode(QProcess::MergedChannels);
            pip.start(test_python(), {"-m", "pip", "wheel", "--no-deps", "--no-build-isolation", "-w",
                                      _dir.filePath("files"), tree});
            if (!pip.waitForFinished(120000) || pip.exitCode() != 0)
                return "pip wheel failed: " + QString::fromUtf8(pip.readAll());
        }
        return {};
    }

    bool listen() { return _server.listen(QHostAddress::LocalHost); }
    void stop_listening() { _server.close(); }
    bool is_listening() const { return _server.isListening(); }
    QString index_url() const { return QStringLiteral("http://127.0.0.1:%1/simple/").arg(_server.serverPort()); }
    void set_file_mode(FileMode mode) { _file_mode = mode; }
    int open_connections() const { return _sockets.size(); }

    PackageIndexServer()
    {
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = _server.nextPendingConnection()) {
                _sockets.append(socket);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { _read(socket); });
                connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                    _sockets.removeAll(socket);
                    _requests.remove(socket);
                    socket->deleteLater();
                });
            }
        });
    }

signals:
    // A file download has begun (after its first bytes, in the Hold and CutShort modes).
    void file_requested(const QString &file);

private:
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }

    void _read(QTcpSocket *socket)
    {
        QByteArray &request = _requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
        const QString path = words.size() > 1 ? QString::fromUtf8(words.at(1)) : QString();
        request.clear();
        _answer(socket, path);
    }

    void _send(QTcpSocket *socket, int status, const QByteArray &type, const QByteArray &body, qsizetype sent)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Not Found")
                          + "\r\nContent-Type: " + type + "\r\nContent-Length: " + QByteArray::number(body.size())
                          + "\r\nConnection: close\r\n\r\n";
        socket->write(head + body.left(sent));
        socket->flush();
    }

    void _answer(QTcpSocket *socket, const QString &path)
    {
        const QDir files(_dir.filePath("files"));
        if (path.startsWith("/simple/")) {
            const QString project = path.mid(8).remove('/');
            QByteArray page = "<!DOCTYPE html><html><body>\n";
            bool any = false;
            for (const QString &file : files.entryList(QDir::Files, QDir::Name)) {
                if (normalized(file.section('-', 0, 0)) != project)
                    continue;
                QFile f(files.filePath(file));
                f.open(QIODevice::ReadOnly);
                const QByteArray digest = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
                page += "<a href=\"/files/" + file.toUtf8() + "#sha256=" + digest + "\">" + file.toUtf8() + "</a>\n";
                any = true;
            }
            page += "</body></html>\n";
            if (any)
                _send(socket, 200, "text/html", page, page.size());
            else
                _send(socket, 404, "text/html", "not found", 9);
            socket->disconnectFromHost();
            return;
        }
        QFile file(files.filePath(path.section('/', -1)));
        if (!path.startsWith("/files/") || !file.open(QIODevice::ReadOnly)) {
            _send(socket, 404, "text/html", "not found", 9);
            socket->disconnectFromHost();
            return;
        }
        const QByteArray body = file.readAll();
        switch (_file_mode) {
        case FileMode::Serve:
            _send(socket, 200, "application/octet-stream", body, body.size());
            socket->disconnectFromHost();
            break;
        case FileMode::CutShort: {
            _send(socket, 200, "application/octet-stream", body, body.size() / 2);
            socket->waitForBytesWritten(1000);
            // A reset, as from a server or network that goes away, not an orderly end.
            const linger reset{1, 0};
            ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            socket->abort();
            _sockets.removeAll(socket);
            _requests.remove(socket);
            socket->deleteLater();
            stop_listening();
            break;
        }
        case FileMode::Hold:
            _send(socket, 200, "application/octet-stream", body, 16);
            break;
        }
        emit file_requested(path.section('/', -1));
    }

    QTemporaryDir _dir;
    QTcpServer _server;
    QList<QTcpSocket *> _sockets;
    QMap<QTcpSocket *, QByteArray> _requests;
    FileMode _file_mode = FileMode::Serve;
};
