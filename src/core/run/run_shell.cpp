/*
 * Builds the command line for the runner script and translates the script's JSON messages into
 * typed signals. PrivateChannel carries the messages; ShellChannel checks the content of each in
 * _handle_message() and passes a bad one to the channel's fail(). _prompt holds the state of the
 * exchange: a prompt message fills it, and send_line() requires it and empties it, so one line
 * goes out per prompt. Closing, a protocol error and a disconnection empty it too.
 */
#include "core/run/run_shell.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ostrel {

namespace {

// A missing field reads as an undefined value and fails isString(), so absent and wrongly typed
// fields are refused alike. The scope is fixed because only the globals message is parsed here.
std::optional<DebugVariable> parse_variable(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue name = object.value(QLatin1StringView("name"));
    const QJsonValue type = object.value(QLatin1StringView("type"));
    const QJsonValue text = object.value(QLatin1StringView("value"));
    if (!name.isString() || !type.isString() || !text.isString())
        return std::nullopt;
    return DebugVariable{name.toString(), type.toString(), text.toString(), DebugScope::Global, false};
}

} // namespace

QString runner_script_path(const QString &resource_dir)
{
    return QDir(resource_dir).filePath(QStringLiteral("assets/runner/ostrel_run.py"));
}

QStringList runner_arguments(const QString &script_path, const QString &channel_address,
                             const QString &project_folder, const QString &program,
                             const QStringList &program_arguments)
{
    // For project "/p", program "a.py" and argument "x" the list is: script, --channel, address,
    // --project, /p, --, a.py, x. An empty project folder leaves out both --project and its value.
    QStringList arguments{script_path, QStringLiteral("--channel"), channel_address};
    if (!project_folder.isEmpty())
        arguments << QStringLiteral("--project") << project_folder;
    // "--" keeps a program whose name starts with dashes from being read as an option.
    arguments << QStringLiteral("--") << program << program_arguments;
    return arguments;
}

ShellChannel::ShellChannel(QObject *parent)
    : QObject(parent),
      _channel(new PrivateChannel(QStringLiteral("ostrel-run"),
                                  {tr("Cannot create the shell's folder: %1"),
                                   tr("Cannot open the shell's channel: %1"),
                                   tr("a message from the runner is too long"),
                                   tr("the runner sent something that is not a message"),
                                   tr("the runner did not introduce itself"),
                                   tr("the runner's greeting is not understood")},
                                  this))
{
    connect(_channel, &PrivateChannel::connected, this, &ShellChannel::connected);
    connect(_channel, &PrivateChannel::message_received, this, &ShellChannel::_handle_message);
    connect(_channel, &PrivateChannel::protocol_error, this, [this](const QString &message) {
        // Cleared before the signal goes out, so a slot that asks for prompt() does not see a
        // shell still waiting.
        _prompt.clear();
        emit protocol_error(message);
    });
    connect(_channel, &PrivateChannel::disconnected, this, [this] {
        _prompt.clear();
        emit disconnected();
    });
}

ShellChannel::~ShellChannel()
{
    close();
}

bool ShellChannel::listen()
{
    // Drops an earlier connection and its prompt, so the same object can listen again for another
    // run.
    close();
    if (!_channel->listen()) {
        // Written on failure and not reset by a later success, so the text is meaningful only
        // right after listen() returned false.
        _error = _channel->error_string();
        return false;
    }
    return true;
}

QString ShellChannel::address() const
{
    return _channel->address();
}

bool ShellChannel::is_connected() const
{
    return _channel->is_connected();
}

void ShellChannel::close()
{
    _channel->close();
    _prompt.clear();
}

bool ShellChannel::send_line(const QString &text)
{
    if (!is_connected() || _prompt.isEmpty())
        return false;
    // The prompt is used up before the line is sent; a second call returns false until the runner
    // sends the next prompt.
    _prompt.clear();
    // Compact JSON contains no line breaks, and those inside the text are escaped, so the message
    // stays a single line on the channel.
    return _channel->send(QJsonDocument(QJsonObject{{QStringLiteral("command"), QStringLiteral("line")},
                                                    {QStringLiteral("text"), text}})
                              .toJson(QJsonDocument::Compact));
}

void ShellChannel::_handle_message(const QString &event, const QJsonObject &object)
{
    if (event == QLatin1String("ended")) {
        const auto code = json_int_field(object, QLatin1StringView("exit_code"));
        const QJsonValue shell = object.value(QLatin1StringView("shell"));
        // The code is tested for presence, not value, so an exit code of 0 passes.
        if (!code || !shell.isBool()) {
            _fail(tr("the runner sent a message that is not understood"));
            return;
        }
        emit program_ended(*code, shell.toBool());
    } else if (event == QLatin1String("globals")) {
        const QJsonValue variables = object.value(QLatin1StringView("variables"));
        if (!variables.isArray()) {
            _fail(tr("the runner sent variables that are not understood"));
            return;
        }
        // Emitted only once every entry has parsed: one bad entry refuses the whole message, so
        // receivers get no partial list. An empty array is valid and gives an empty list.
        QList<DebugVariable> list;
        for (const QJsonValue &entry : variables.toArray()) {
            const auto variable = parse_variable(entry);
            if (!variable) {
                _fail(tr("the runner sent variables that are not understood"));
                return;
            }
            list.append(*variable);
        }
        emit globals_changed(list);
    } else if (event == QLatin1String("error")) {
        const std::optional<ErrorFacts> facts = error_facts_from_json(object.value(QLatin1StringView("facts")).toObject());
        // toObject() turns anything that is not an object into an empty one, so the field's own
        // type is checked as well, whatever the parser makes of empty facts.
        if (!object.value(QLatin1StringView("facts")).isObject() || !facts) {
            _fail(tr("the runner sent an error that is not understood"));
            return;
        }
        emit error_reported(*facts);
    } else if (event == QLatin1String("prompt")) {
        const QString text = object.value(QLatin1StringView("text")).toString();
        // A missing or non-string text reads as empty and is refused here too, so an empty _prompt
        // keeps its one meaning: the shell is not waiting.
        if (text != QLatin1String(">>> ") && text != QLatin1String("... ")) {
            _fail(tr("the runner sent a prompt that is not understood"));
            return;
        }
        // Stored before the signal, so a slot may answer with send_line() straight away.
        _prompt = text;
        emit prompt_ready(text);
    } else {
        _fail(tr("the runner sent an unknown message"));
    }
}

void ShellChannel::_fail(const QString &message)
{
    _channel->fail(message);
}

} // namespace ostrel
