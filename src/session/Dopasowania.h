#pragma once
// The least-squares fits of the many-point functions; they live with the picture tools
// (imaging/Dopasowania.h), which fit with them too.

#include "imaging/Dopasowania.h"
#include "session/Geometria.h"

namespace imagomet::session {

using imaging::DopasowanaProsta;
using imaging::DopasowanyOkrag;
using imaging::DopasujOkrag;
using imaging::DopasujProsta;
using imaging::KatMiedzyProstymi;
using imaging::KatProstych;
using imaging::OdlegloscOdProstej;
using imaging::Odrzucenia;
using imaging::Prosta;
using imaging::PrzeciecieProstych;
using imaging::RzutNaProsta;
using imaging::Uzyte;

} // namespace imagomet::session
