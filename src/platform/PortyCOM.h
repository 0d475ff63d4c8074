#pragma once
// Serial port numbers. The settings keep a port as the number the operator knows ("COM 3");
// on Linux the device is found by one rule:
//
//   1. the link (or device) "COM<n>" in the per-user folder $XDG_CONFIG_HOME/Imagomet/porty
//      (~/.config/Imagomet/porty without XDG_CONFIG_HOME), when it exists; a station points it
//      at its adapter, e.g.  ln -s /dev/serial/by-id/usb-FTDI_...-port0
//      ~/.config/Imagomet/porty/COM3
//   2. otherwise /dev/ttyS<n-1> (COM1 is /dev/ttyS0, as the PC ports are numbered).
//
// Numbers below 1 name no port.

#include <QString>

namespace imagomet::platform {

QString KatalogPortowCOM();
QString SciezkaPortuCOM(int numer); // "" for numbers below 1

} // namespace imagomet::platform
