/*
 * Builds a small tooltip window with two labels and fills it from a CallSignature. The labels are
 * made once, in the constructor; set_signature() refills them on each call, keeps unmarked copies
 * of the texts for the getters, and takes the rich text from signature_html(), which reads no
 * member.
 */
#include "ui/editor/signature_tip.h"

#include "core/python/member_completion.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ostrel {

SignatureTip::SignatureTip(QWidget *editor) : QFrame(editor, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("signature_tip"));
    // Showing the tip must not activate its window, or the editor would lose the keyboard
    // mid-typing.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::Box);
    // The tooltip colours of the theme, as the issue tooltips use them.
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->setSpacing(1);
    _label = new QLabel(this);
    _label->setObjectName(QStringLiteral("signature_tip_label"));
    _label->setTextFormat(Qt::RichText);
    _label->setFont(editor->font());
    _label->setForegroundRole(QPalette::ToolTipText);
    _doc_label = new QLabel(this);
    _doc_label->setObjectName(QStringLiteral("signature_tip_doc"));
    // Plain text, so a docstring holding "<b>" shows as written without escaping.
    _doc_label->setTextFormat(Qt::PlainText);
    _doc_label->setForegroundRole(QPalette::ToolTipText);
    layout->addWidget(_label);
    layout->addWidget(_doc_label);
}

QString SignatureTip::signature_html(const CallSignature &signature)
{
    if (signature.current_parameter < 0 || signature.current_parameter >= signature.parameters.size())
        return signature.label.toHtmlEscaped();
    const auto [start, length] = signature.parameters.at(signature.current_parameter);
    // Cut first, then escaped: the offsets count raw characters, and "<" grows to "&lt;". With
    // "randint(a, b)", start 8 and length 1 give "randint(", bold "a", ", b)".
    return signature.label.left(start).toHtmlEscaped() + QStringLiteral("<b>")
        + signature.label.mid(start, length).toHtmlEscaped() + QStringLiteral("</b>")
        + signature.label.mid(start + length).toHtmlEscaped();
}

void SignatureTip::set_signature(const CallSignature &signature)
{
    _signature = signature.label;
    // Without this, a signature with no current parameter would keep the previous one.
    _current.clear();
    if (signature.current_parameter >= 0 && signature.current_parameter < signature.parameters.size()) {
        const auto [start, length] = signature.parameters.at(signature.current_parameter);
        _current = signature.label.mid(start, length);
    }
    _doc = signature.doc;
    _label->setFont(parentWidget()->font());
    _label->setText(signature_html(signature));
    _doc_label->setText(_doc);
    _doc_label->setVisible(!_doc.isEmpty());
    // Comes last, since a hidden docstring label takes no room.
    adjustSize();
}

} // namespace ostrel
