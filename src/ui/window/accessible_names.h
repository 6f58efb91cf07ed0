#pragma once
// What a screen reader reads of the controls that draw their meaning as a picture: an icon-only
// button has no text for its accessible name, so the name follows its tooltip, also when the
// tooltip later changes (the run button's play and stop, the output's orientation).
class QWidget;

namespace ostrel {

// Sets the widget's accessible name to its tooltip now and after every tooltip change.
void name_follows_tooltip(QWidget *widget);

} // namespace ostrel
