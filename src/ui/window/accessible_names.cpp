#include "ui/window/accessible_names.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace ostrel {

namespace {

// Owned by its widget; a new tooltip becomes the new name, which sends NameChanged to the reader.
class TooltipName : public QObject
{
public:
    explicit TooltipName(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTipChange) {
            auto *widget = static_cast<QWidget *>(watched);
            widget->setAccessibleName(widget->toolTip());
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void name_follows_tooltip(QWidget *widget)
{
    widget->setAccessibleName(widget->toolTip());
    new TooltipName(widget);
}

} // namespace ostrel
