/*
 * Turns the debugger's JSON messages into checked structs and signals, and the owner's calls into
 * compact JSON commands on a PrivateChannel. A message goes from the channel to _handle_message,
 * through the parse functions, which give nullopt for whatever they do not accept, and from there
 * to signals or to _fail. Two fields link messages and commands: _paused says that a stop is
 * current, _prompt that a line may be sent. A stop sets both, a step clears both, and a sent line
 * clears _prompt alone until the next prompt message.
 */
#include "core/run/debug_channel.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace ostrel {

namespace {

std::optional<QString> string_field(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    // A missing key yields an undefined value, which is no string, so absent and wrongly typed
    // fields both end here. An empty string passes.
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
    const auto line = json_int_field(object, QLatin1StringView("line"));
    if (!function || !file || !line || *line < 0)
        return std::nullopt;
    DebugFrame frame{*function, *file, *line, 0};
    // The key may be absent, which leaves the 0 set above. Once present it must hold a
    // non-negative integer, or the whole frame is refused.
    if (object.contains(QLatin1StringView("omitted"))) {
        const auto omitted = json_int_field(object, QLatin1StringView("omitted"));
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
    // Local is only provisional: "global" replaces it below, "local" keeps it, and any other scope
    // refuses the variable.
    DebugVariable variable{*name, *type, *text, DebugScope::Local, false};
    if (*scope == QLatin1String("global"))
        variable.scope = DebugScope::Global;
    else if (*scope != QLatin1String("local"))
        return std::nullopt;
    return variable;
}

// All or nothing: one bad frame or variable refuses the whole stop, so a half-filled one never
// reaches a slot.
std::optional<DebugStop> parse_stop(const QJsonObject &object)
{
    static const QStringList REASONS = {QStringLiteral("start"), QStringLiteral("step"),
                                        QStringLiteral("breakpoint"), QStringLiteral("exception")};
    DebugStop stop;
    const auto reason = string_field(object, QLatin1StringView("reason"));
    const auto file = string_field(object, QLatin1StringView("file"));
    const auto line = json_int_field(object, QLatin1StringView("line"));
    const QJsonValue stack = object.value(QLatin1StringView("stack"));
    const QJsonValue variables = object.value(QLatin1StringView("variables"));
    // The order matters, since each optional is tested before it is dereferenced. Empty arrays
    // pass, so a stop may come with an empty stack.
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
    // Read whatever the reason is, and its absence is no error. A key present with null is
    // refused, because null is not an object.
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
        // JSON numbers arrive as doubles, so the range is checked before the cast: converting a
        // double that does not fit an int is undefined. 12 passes, 12.5 fails because its floor is
        // 12, and 0 fails as lines start at 1.
        if (!entry.isDouble() || entry.toDouble() != std::floor(entry.toDouble()) || entry.toDouble() < 1
            || entry.toDouble() > 2147483647.0)
            return std::nullopt;
        lines.append(int(entry.toDouble()));
    }
    return lines;
}

} // namespace

QString call_chain_text(const DebugStop &stop)
{
    QStringList names;
    // With the entries main, one with omitted 40, and area, the text reads "main → … 40 more … →
    // area".
    for (const DebugFrame &frame : stop.stack)
        names.append(frame.omitted > 0 ? QCoreApplication::translate("ostrel::DebugChannel", "… %1 more …").arg(frame.omitted) : frame.function);
    return names.join(QStringLiteral(" → "));
}

void mark_changed_variables(const DebugStop &previous, DebugStop &current)
{
    const auto same_frame = [](const DebugFrame &a, const DebugFrame &b) {
        return a.function == b.function && a.file == b.file;
    };
    // The isEmpty test guards both calls of last(), as the sizes must then be equal. A recursive
    // call has the same function and file but a longer stack, so its locals are not compared with
    // the caller's. The line is left out of same_frame because it changes with ordinary steps.
    const bool locals_comparable = !previous.stack.isEmpty() && previous.stack.size() == current.stack.size()
                                   && same_frame(previous.stack.last(), current.stack.last());
    const bool globals_comparable = previous.file == current.file;
    // Indexed by the bool "is global": 0 holds locals, 1 globals, so a local and a global of the
    // same name are kept apart.
    QHash<QString, QString> before[2];
    for (const DebugVariable &variable : previous.variables)
        before[variable.scope == DebugScope::Global].insert(variable.name, variable.value);
    for (DebugVariable &variable : current.variables) {
        const bool global = variable.scope == DebugScope::Global;
        if (!(global ? globals_comparable : locals_comparable)) {
            // Written in this branch too, so that a mark already in `current` does not survive.
            variable.changed = false;
            continue;
        }
        const auto found = before[global].constFind(variable.name);
        // The end test comes first, so a missing entry is never dereferenced. If x was "1" and is
        // now "2", or was not there, it is marked. Only the texts are compared: a change that
        // leaves the text the same goes unmarked.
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
    // "-u" must stand before the script, since Python hands what follows the script's path to the
    // script. Without a project folder, program a.py with argument x gives: -u, script, --channel,
    // address, --, a.py, x.
    QStringList arguments{QStringLiteral("-u"), script_path, QStringLiteral("--channel"), channel_address};
    if (!project_folder.isEmpty())
        arguments << QStringLiteral("--project") << project_folder;
    // "--" keeps a program whose name starts with dashes from being read as an option.
    arguments << QStringLiteral("--") << program << program_arguments;
    return arguments;
}

// The messages are matched by position, so their order must follow PrivateChannel's declaration.
// The "%1" is left unfilled here.
DebugChannel::DebugChannel(QObject *parent)
    : QObject(parent),
      _channel(new PrivateChannel(QStringLiteral("ostrel-debug"),
                                  {tr("Cannot create the debugger's folder: %1"),
                                   tr("Cannot open the debugger's channel: %1"),
                                   tr("a message from the debugger is too long"),
                                   tr("the debugger sent something that is not a message"),
                                   tr("the debugger did not introduce itself"),
                                   tr("the debugger's greeting is not understood")},
                                  this))
{
    connect(_channel, &PrivateChannel::connected, this, &DebugChannel::connected);
    connect(_channel, &PrivateChannel::message_received, this, &DebugChannel::_handle_message);
    // The state is cleared before the signal goes out, so a slot that asks is_paused or prompt
    // already sees the pause ended.
    connect(_channel, &PrivateChannel::protocol_error, this, [this](const QString &message) {
        _paused = false;
        _prompt.clear();
        emit protocol_error(message);
    });
    connect(_channel, &PrivateChannel::disconnected, this, [this] {
        _paused = false;
        _prompt.clear();
        emit disconnected();
    });
}

DebugChannel::~DebugChannel()
{
    close();
}

bool DebugChannel::listen()
{
    // Closing first makes a repeated call start afresh, without the pause or prompt of an earlier
    // session.
    close();
    if (!_channel->listen()) {
        _error = _channel->error_string();
        return false;
    }
    return true;
}

QString DebugChannel::address() const
{
    return _channel->address();
}

bool DebugChannel::is_connected() const
{
    return _channel->is_connected();
}

void DebugChannel::close()
{
    _channel->close();
    // Reset here as well, because no signal follows a close and the handler for disconnected
    // cannot be relied on to do it.
    _paused = false;
    _prompt.clear();
}

void DebugChannel::_handle_message(const QString &event, const QJsonObject &object)
{
    if (event == QLatin1String("stopped")) {
        auto stop = parse_stop(object);
        if (!stop) {
            _fail(tr("the debugger sent a stop that is not understood"));
            return;
        }
        // Set before the signal, so that a slot may step at once. If one does, _paused is false
        // again afterwards and the prompt of the stop just left is not announced.
        _paused = true;
        // Each stop waits at the ">>> " prompt for a line to run in its frame.
        _prompt = QStringLiteral(">>> ");
        emit stopped(*stop);
        if (_paused)
            emit prompt_ready(_prompt);
    } else if (event == QLatin1String("variables")) {
        // After a line typed at the paused prompt: the stop's frame and module, as they are now.
        const QJsonValue list = object.value(QLatin1StringView("variables"));
        QList<DebugVariable> variables;
        // For anything but an array toArray gives an empty one, so the loop is skipped and this
        // false value leads to the failure below.
        bool understood = list.isArray();
        for (const QJsonValue &entry : list.toArray()) {
            const auto variable = parse_variable(entry);
            if (!variable) {
                understood = false;
                break;
            }
            variables.append(*variable);
        }
        if (!understood) {
            _fail(tr("the debugger sent variables that are not understood"));
            return;
        }
        // A step sent while the line ran has already left this stop: what the line left is old.
        if (_paused)
            emit variables_changed(variables);
    } else if (event == QLatin1String("prompt")) {
        // A missing or non-string text becomes an empty string, which matches neither prompt and
        // is refused.
        const QString text = object.value(QLatin1StringView("text")).toString();
        if (text != QLatin1String(">>> ") && text != QLatin1String("... ")) {
            _fail(tr("the debugger sent a prompt that is not understood"));
            return;
        }
        if (!_paused)
            return; // as above: the prompt of a stop already left
        // From here on send_line accepts text again.
        _prompt = text;
        emit prompt_ready(text);
    } else if (event == QLatin1String("breakpoints")) {
        const auto file = string_field(object, QLatin1StringView("file"));
        const auto lines = parse_lines(object.value(QLatin1StringView("lines")));
        // An empty list of lines is valid: the file then has no breakpoints.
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
        // The program runs on without the debugger, so later steps and lines must be ignored. The
        // reason is passed on without being matched against known words.
        _paused = false;
        _prompt.clear();
        emit detached(*reason);
    } else if (event == QLatin1String("finished")) {
        const auto code = json_int_field(object, QLatin1StringView("exit_code"));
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

// Neither emits nor resets anything itself: the constructor's handler does both when the channel
// reports protocol_error.
void DebugChannel::_fail(const QString &message)
{
    _channel->fail(message);
}

void DebugChannel::_send(const QByteArray &json)
{
    _channel->send(json);
}

void DebugChannel::_send_step(const char *command)
{
    if (!_paused)
        return;
    // The pause ends on sending, not on an answer, so variables or prompts of the old stop that
    // arrive later are dropped by _handle_message.
    _paused = false;
    _prompt.clear();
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
    // The command's name on the channel is "continue", unlike the method's.
    _send_step("continue");
}

bool DebugChannel::send_line(const QString &text)
{
    // While a line runs _paused stays true and only the empty prompt holds back a second line;
    // steps can still be sent.
    if (!_paused || _prompt.isEmpty() || !is_connected())
        return false;
    _prompt.clear();
    _send(QJsonDocument(QJsonObject{{QStringLiteral("command"), QStringLiteral("line")}, {QStringLiteral("text"), text}})
              .toJson(QJsonDocument::Compact));
    return true;
}

// Not guarded by _paused, unlike the steps, so the request also goes out while the program is
// running.
void DebugChannel::stop()
{
    _paused = false;
    _prompt.clear();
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
