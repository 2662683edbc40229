#pragma once

#include <QString>
#include <functional>

class QObject;
class QWidget;

// Calls `onChange` whenever the user (or a Browse or Clear button) changes an input control
// below `root`: edit boxes, memos, check boxes, radio buttons and lists. Controls marked with
// `markNoApply` are left out: they handle their own changes.
namespace PrefChangeWatch {

void watch(QWidget *root, QObject *context, const std::function<void()> &onChange);
void markNoApply(QWidget *control);

} // namespace PrefChangeWatch
