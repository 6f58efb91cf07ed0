#pragma once
// What the build step learnt from the interpreter about the types and callables learners use most:
// the public member names of built-in and standard-library types ("str", "list", "random.Random",
// "turtle.Turtle"...), and the parameters and first doc line of the built-in functions, of those
// types' methods ("str.split") and of the functions and classes of common modules
// ("random.randint"). A type or module that could not be imported at build time has no entry.
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace ostrel {

struct CallableParameter
{
    enum Kind { PositionalOnly, PositionalOrKeyword, VarPositional, KeywordOnly, VarKeyword };
    QString name;
    QString text; // as a signature shows it: "sep=None", "*args"
    Kind kind = PositionalOrKeyword;
};

struct CallableInfo
{
    QString name; // the callable's own name: "randint"
    QString doc;  // the first line of its docstring; may be empty
    QList<CallableParameter> parameters; // without the instance of a method
};

// The public member names of the type, in character-code order; empty for a type without a list.
QStringList type_member_names(QStringView type_key);

// The callable of that key ("print", "str.split", "random.randint", "random.Random.randint"), or
// nullptr.
const CallableInfo *find_callable(QStringView key);

namespace generated {
struct TypeMemberTable
{
    const char16_t *type;
    const char16_t *const *names;
    int count;
};
struct GeneratedParameter
{
    const char16_t *name;
    const char16_t *text;
    int kind;
};
struct GeneratedCallable
{
    const char16_t *key;
    const char16_t *name;
    const char16_t *doc;
    const GeneratedParameter *parameters;
    int count;
};
extern const TypeMemberTable TYPE_MEMBER_TABLE[];
extern const int TYPE_MEMBER_TABLE_SIZE;
extern const GeneratedCallable CALLABLE_TABLE[];
extern const int CALLABLE_TABLE_SIZE;
} // namespace generated

} // namespace ostrel
