#include "core/run/debug_channel.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <cmath>

namespace ostrel {

namespace {

constexpr int PROTOCOL_VERSION = 1;
// sun_path holds 108 bytes on Linux and 104 on the BSDs; keep clear of both.
constexpr qsizetype MAX_SOCKET_PATH = 100;

std::optional<int> int_field(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != std::floor(number) || number < -2147483648.0 || number > 2147483647.0)
        return std::nullopt;
    return int(number);
}

std::optional<QString> string_field(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<DebugFrame> parse_frame(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto function = string_field(object, QLatin1StringView("function"));
    const auto file = string_field(object, QLatin1StringView("file"));
    const auto line = int_field(object, QLatin1StringView("line"));
    if (!function || !file || !line || *line < 0)
        return std::nullopt;
    DebugFrame frame{*function, *file, *line, 0};
    if (object.contains(QLatin1StringView("omitted"))) {
        const auto omitted = int_field(object, QLatin1StringView("omitted"));
        if (!omitted || *omitted < 0)
            return std::nullopt;
        frame.omitted = *omitted;
    }
    return frame;
}

std::optional<DebugVariable> parse_variable(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto name = string_field(object, QLatin1StringView("name"));
    const auto type = string_field(object, QLatin1StringView("type"));
    const auto text = string_field(object, QLatin1StringView("value"));
    const auto scope = string_field(object, QLatin1StringView("scope"));
    if (!name || !type || !text || !scope)
        return std::nullopt;
    DebugVariable variable{*name, *type, *text, DebugScope::Local, false};
    if (*scope == QLatin1String("global"))
        variable.scope = DebugScope::Global;
    else if (*scope != QLatin1String("local"))
        return std::nullopt;
    return variable;
}

std::optional<DebugStop> parse_stop(const QJsonObject &object)
{
    static const QStringList REASONS = {QStringLiteral("start"), QStringLiteral("step"),
                                        QStringLiteral("breakpoint"), QStringLiteral("exception")};
    DebugStop stop;
    const auto reason = string_field(object, QLatin1StringView("reason"));
    const auto file = string_field(object, QLatin1StringView("file"));
    const auto line = int_field(object, QLatin1StringView("line"));
    const QJsonValue stack = object.value(QLatin1StringView("stack"));
    const QJsonValue variables = object.value(QLatin1StringView("variables"));
    if (!reason || !REASONS.contains(*reason) || !file || !line || *line < 1 || !stack.isArray()
        || !variables.isArray())
        return std::nullopt;
    stop.reason = *reason;
    stop.file = *file;
    stop.line = *line;
    for (const QJsonValue &entry : stack.toArray()) {
        const auto frame = parse_frame(entry);
        if (!frame)
            return std::nullopt;
        stop.stack.append(*frame);
    }
    for (const QJsonValue &entry : variables.toArray()) {
        const auto variable = parse_variable(entry);
        if (!variable)
            return std::nullopt;
        stop.variables.append(*variable);
    }
    if (object.contains(QLatin1StringView("exception"))) {
        const QJsonValue value = object.value(QLatin1StringView("exception"));
        if (!value.isObject())
            return std::nullopt;
        const auto type = string_field(value.toObject(), QLatin1StringView("type"));
        const auto message = string_field(value.toObject(), QLatin1StringView("message"));
        if (!type || !message)
            return std::nullopt;
        stop.exception = DebugException{*type, *message};
    }
    if (object.contains(QLatin1StringView("returned"))) {
        const QJsonValue value = object.value(QLatin1StringView("returned"));
        if (!value.isObject())
            return std::nullopt;
        const auto function = string_field(value.toObject(), QLatin1StringView("function"));
        const auto type = string_field(value.toObject(), QLatin1StringView("type"));
        const auto text = string_field(value.toObject(), QLatin1StringView("value"));
        if (!function || !type || !text)
            return std::nullopt;
        stop.returned = DebugReturn{*function, *type, *text};
    }
    return stop;
}

std::optional<QList<int>> parse_lines(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    QList<int> lines;
    for (const QJsonValue &entry : value.toArray()) {
        if (!entry.isDouble() || entry.toDouble() != std::floor(entry.toDouble()) || entry.toDouble() < 1
            || entry.toDouble() > 2147483647.0)
            return std::nullopt;
        lines.append(int(entry.toDouble()));
    }
    return lines;
}

// The folder the socket's private folder goes in: the user's runtime folder when its path leaves
// room for the socket name, else the temporary folder, else /tmp.
QString socket_base_folder()
{
    // Without XDG_RUNTIME_DIR Qt would warn and make up a folder of its own; the temporary one does.
    const QString runtime = qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
                                ? QString()
                                : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    for (const QString &candidate : {runtime, QDir::tempPath()}) {
        if (!candidate.isEmpty() && QDir(candidate).exists()
            && candidate.toLocal8Bit().size() + 32 < MAX_SOCKET_PATH)
            return candidate;
    }
    return QStringLiteral("/tmp");
}

} // namespace

QString call_chain_text(const DebugStop &stop)
{
    QStringList names;
    for (const DebugFrame &frame : stop.stack)
        names.append(frame.omitted > 0 ? QStringLiteral("… %1 more …").arg(frame.omitted) : frame.function);
    return names.join(QStringLiteral(" → "));
}

void mark_changed_variables(const DebugStop &previous, DebugStop &current)
{
    const auto same_frame = [](const DebugFrame &a, const DebugFrame &b) {
        return a.function == b.function && a.file == b.file;
    };
    const bool locals_comparable = !previous.stack.isEmpty() && previous.stack.size() == current.stack.size()
                                   && same_frame(previous.stack.last(), current.stack.last());
    const bool globals_comparable = previous.file == current.file;
    QHash<QString, QString> before[2];
    for (const DebugVariable &variable : previous.variables)
        before[variable.scope == DebugScope::Global].insert(variable.name, variable.value);
    for (DebugVariable &variable : current.variables) {
        const bool global = variable.scope == DebugScope::Global;
        if (!(global ? globals_comparable : locals_comparable)) {
            variable.changed = false;
            continue;
        }
        const auto found = before[global].constFind(variable.name);
        variable.changed = found == before[global].constEnd() || *found != variable.value;
    }
}

QString debugger_script_path(const QString &resource_dir)
{
    return QDir(resource_dir).filePath(QStringLiteral("assets/debugger/ostrel_debug.py"));
}

QStringList debugger_arguments(const QString &script_path, const QString &channel_address,
                               const QString &project_folder, const QString &program,
                               const QStringList &program_arguments)
{
    QStringList arguments{QStringLiteral("-u"), script_path, QStringLiteral("--channel"), channel_address};
    if (!project_folder.isEmpty())
        arguments << QStringLiteral("--project") << project_folder;
    // "--" keeps a program whose name starts with dashes from being read as an option.
    arguments << QStringLiteral("--") << program << program_arguments;
    return arguments;
}

DebugChannel::DebugChannel(QObject *parent) : QObject(parent) {}

DebugChannel::~DebugChannel()
{
    close();
}

bool DebugChannel::listen()
{
    close();
    _failed = false;
    _paused = false;
    _peer_pid = 0;
    _buffer.clear();
    QString name;
#ifdef Q_OS_WIN
    name = QStringLiteral("ostrel-debug-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
#else
    _folder = std::make_unique<QTemporaryDir>(socket_base_folder() + QStringLiteral("/ostrel-debug-XXXXXX"));
    if (!_folder->isValid()) {
        _error = tr("Cannot create the debugger's folder: %1").arg(_folder->errorString());
        _folder.reset();
        return false;
    }
    // QTemporaryDir creates the folder for its owner only; say so explicitly all the same, since
    // the folder is what keeps other users away from the socket.
    QFile::setPermissions(_folder->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    name = _folder->filePath(QStringLiteral("channel"));
#endif
    _server = new QLocalServer(this);
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    _server->setMaxPendingConnections(1);
    connect(_server, &QLocalServer::newConnection, this, &DebugChannel::_accept);
    if (!_server->listen(name)) {
        _error = tr("Cannot open the debugger's channel: %1").arg(_server->errorString());
        close();
        return false;
    }
    return true;
}

QString DebugChannel::address() const
{
    return _server ? _server->fullServerName() : QString();
}

bool DebugChannel::is_connected() const
{
    return _socket && _socket->state() == QLocalSocket::ConnectedState && !_failed;
}

void DebugChannel::close()
{
    if (_socket) {
        _socket->disconnect(this);
        _socket->abort();
        _socket->deleteLater();
        _socket = nullptr;
    }
    if (_server) {
        _server->disconnect(this);
        _server->close();
        _server->deleteLater();
        _server = nullptr;
    }
    _folder.reset();
    _paused = false;
}

void DebugChannel::_accept()
{
    while (_server && _server->hasPendingConnections()) {
        QLocalSocket *socket = _server->nextPendingConnection();
        if (_socket) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        _socket = socket;
        connect(_socket, &QLocalSocket::readyRead, this, &DebugChannel::_read);
        connect(_socket, &QLocalSocket::disconnected, this, [this] {
            _paused = false;
            emit disconnected();
        });
    }
    // One debugger, one connection: nobody else gets to connect, and the socket file goes away.
    if (_socket && _server)
        _server->close();
}

void DebugChannel::_read()
{
    if (!_socket || _failed)
        return;
    _buffer += _socket->readAll();
    qsizetype start = 0;
    while (!_failed) {
        const qsizetype end = _buffer.indexOf('\n', start);
        if (end < 0)
            break;
        if (end - start > MAX_LINE_BYTES) {
            _fail(tr("a message from the debugger is too long"));
            return;
        }
        _handle_line(_buffer.mid(start, end - start));
        start = end + 1;
    }
    if (_failed)
        return;
    _buffer.remove(0, start);
    if (_buffer.size() > MAX_LINE_BYTES)
        _fail(tr("a message from the debugger is too long"));
}

void DebugChannel::_handle_line(const QByteArray &line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        _fail(tr("the debugger sent something that is not a message"));
        return;
    }
    const QJsonObject object = document.object();
    const QString event = object.value(QLatin1StringView("event")).toString();
    if (_peer_pid == 0 && event != QLatin1String("hello")) {
        _fail(tr("the debugger did not introduce itself"));
        return;
    }
    if (event == QLatin1String("hello")) {
        const auto protocol = int_field(object, QLatin1StringView("protocol"));
        const auto pid = int_field(object, QLatin1StringView("pid"));
        if (_peer_pid != 0 || !protocol || *protocol != PROTOCOL_VERSION || !pid || *pid <= 0) {
            _fail(tr("the debugger's greeting is not understood"));
            return;
        }
        _peer_pid = *pid;
        emit connected(_peer_pid);
    } else if (event == QLatin1String("stopped")) {
        auto stop = parse_stop(object);
        if (!stop) {
            _fail(tr("the debugger sent a stop that is not understood"));
            return;
        }
        _paused = true;
        emit stopped(*stop);
    } else if (event == QLatin1String("breakpoints")) {
        const auto file = string_field(object, QLatin1StringView("file"));
        const auto lines = parse_lines(object.value(QLatin1StringView("lines")));
        if (!file || !lines) {
            _fail(tr("the debugger sent breakpoints that are not understood"));
            return;
        }
        emit breakpoints_set(*file, *lines);
    } else if (event == QLatin1String("detached")) {
        const auto reason = string_field(object, QLatin1StringView("reason"));
        if (!reason) {
            _fail(tr("the debugger sent a message that is not understood"));
            return;
        }
        _paused = false;
        emit detached(*reason);
    } else if (event == QLatin1String("finished")) {
        const auto code = int_field(object, QLatin1StringView("exit_code"));
        if (!code) {
            _fail(tr("the debugger sent a message that is not understood"));
            return;
        }
        _paused = false;
        emit finished(*code);
    } else {
        _fail(tr("the debugger sent an unknown message"));
    }
}

void DebugChannel::_fail(const QString &message)
{
    _failed = true;
    _paused = false;
    _buffer.clear();
    emit protocol_error(message);
    if (_socket)
        _socket->abort();
}

void DebugChannel::_send(const QByteArray &json)
{
    if (!is_connected())
        return;
    _socket->write(json + '\n');
    // Hand the command to the system now rather than on the next event-loop pass, so that a
    // caller that then blocks (waitForFinished on the program) has not held it back.
    _socket->flush();
}

void DebugChannel::_send_step(const char *command)
{
    if (!_paused)
        return;
    _paused = false;
    _send(QJsonDocument(QJsonObject{{QStringLiteral("command"), QString::fromLatin1(command)}})
              .toJson(QJsonDocument::Compact));
}

void DebugChannel::step_over()
{
    _send_step("step_over");
}

void DebugChannel::step_into()
{
    _send_step("step_into");
}

void DebugChannel::step_out()
{
    _send_step("step_out");
}

void DebugChannel::resume()
{
    _send_step("continue");
}

void DebugChannel::stop()
{
    _paused = false;
    _send(QJsonDocument(QJsonObject{{QStringLiteral("command"), QStringLiteral("stop")}})
              .toJson(QJsonDocument::Compact));
}

void DebugChannel::set_breakpoints(const QString &file, const QList<int> &lines)
{
    QJsonArray array;
    for (int line : lines)
        array.append(line);
    _send(QJsonDocument(QJsonObject{{QStringLiteral("command"), QStringLiteral("set_breakpoints")},
                                    {QStringLiteral("file"), file},
                                    {QStringLiteral("lines"), array}})
              .toJson(QJsonDocument::Compact));
}

} // namespace ostrel
