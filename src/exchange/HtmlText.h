#pragma once

#include <QByteArray>

// Entry texts inside the HTML-based exports: &, <, > and " become character references, so a
// name or an address can neither break the file nor bring markup into it.
namespace HtmlText {

QByteArray escape(QByteArrayView text);

} // namespace HtmlText
