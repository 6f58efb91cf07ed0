#pragma once
// SignatureTip: the small box that shows the signature of the call the caret is in, with the
// current parameter in bold and the first line of the callee's docstring under it. A tooltip
// window of the editor: it never takes the keyboard focus and is placed by CompletionController
// above the caret's line, or below it when the completion popup is above.
#include <QFrame>

class QLabel;

namespace ostrel {

struct CallSignature;

class SignatureTip : public QFrame
{
    Q_OBJECT
public:
    explicit SignatureTip(QWidget *editor);

    void set_signature(const CallSignature &signature);
    // The signature as shown, without markup: "randint(a, b)".
    QString signature_text() const { return _signature; }
    // The text of the parameter shown in bold, empty when none is.
    QString current_parameter() const { return _current; }
    QString doc_text() const { return _doc; }

    // The tip's markup for a signature: the label HTML-escaped, the current parameter bold.
    static QString signature_html(const CallSignature &signature);

private:
    QLabel *_label = nullptr;
    QLabel *_doc_label = nullptr;
    QString _signature;
    QString _current;
    QString _doc;
};

} // namespace ostrel
