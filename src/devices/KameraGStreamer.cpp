/*
 * Implements the camera interface on GStreamer and V4L2. Stan::wylicz lists V4L2 video sources
 * from the device monitor, plus a videotestsrc source when the test variable is set. uruchom
 * builds a pipeline for the chosen source; its appsink callback keeps only the newest sample,
 * under the mutex. Bus errors and new frames reach the Qt object as queued signals, so they are
 * emitted on the object's thread rather than GStreamer's. Grabs and the preview read that one
 * sample, formats come from the caps, and camera settings go to /dev/videoN through V4L2 ioctls.
 */
#include "devices/KameraGStreamer.h"

#include "platform/PlikObrazu.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace imagomet::devices {

using platform::FormatKamery;
using platform::KontrolkaKamery;
using platform::SterownikKamery;

namespace {

// How long uruchom and klatka wait for a first frame or an error before giving up.
constexpr auto CzasStartu = std::chrono::seconds(3);

// One listed source: what sterowniki reports, plus what is needed to build its element and to
// reach its settings.
struct Zrodlo {
  SterownikKamery opis;
  GstDevice *urzadzenie = nullptr; // V4L2 camera (owned reference); null for the test picture
  QString wzor;                    // test picture pattern
  QString sciezka;                 // /dev/videoN, for the camera's own settings
};

// A null GLib string gives a null QString.
QString tekst(const gchar *s) {
  return s ? QString::fromUtf8(s) : QString();
}

// The int values a caps field allows: a value, the two ends of a range, or a list.
std::vector<int> wartosci(const GValue *v, bool *zakres) {
  *zakres = false;
  if (!v)
    return {};
  // A single int gives one entry.
  if (G_VALUE_HOLDS_INT(v))
    return {g_value_get_int(v)};
  // A range gives exactly two entries, min then max, and sets *zakres; formatyZCaps relies on that
  // order when it reads [0] and [1].
  if (GST_VALUE_HOLDS_INT_RANGE(v)) {
    *zakres = true;
    return {gst_value_get_int_range_min(v), gst_value_get_int_range_max(v)};
  }
  // A list keeps only its int elements; any other type gives an empty vector, so no size is
  // offered for it.
  std::vector<int> w;
  if (GST_VALUE_HOLDS_LIST(v))
    for (guint i = 0; i < gst_value_list_get_size(v); ++i)
      if (const GValue *e = gst_value_list_get_value(v, i); G_VALUE_HOLDS_INT(e))
        w.push_back(g_value_get_int(e));
  return w;
}

// JPEG becomes the single name MJPG, and raw video gives its format string or each string of its
// list. Any other media type gives nothing, so formatyZCaps offers no format for that structure.
QStringList formatyPikseli(const GstStructure *st) {
  if (gst_structure_has_name(st, "image/jpeg"))
    return {QStringLiteral("MJPG")};
  if (!gst_structure_has_name(st, "video/x-raw"))
    return {};
  const GValue *v = gst_structure_get_value(st, "format");
  if (v && G_VALUE_HOLDS_STRING(v))
    return {tekst(g_value_get_string(v))};
  QStringList w;
  if (v && GST_VALUE_HOLDS_LIST(v))
    for (guint i = 0; i < gst_value_list_get_size(v); ++i)
      if (const GValue *e = gst_value_list_get_value(v, i); G_VALUE_HOLDS_STRING(e))
        w << tekst(g_value_get_string(e));
  return w;
}

// Turns caps into distinct (width, height, pixel format) choices, each pixel format paired with
// each size. Structures that carry memory features other than system memory are skipped.
std::vector<FormatKamery> formatyZCaps(GstCaps *caps) {
  std::vector<FormatKamery> wynik;
  if (!caps)
    return wynik;
  for (guint i = 0; i < gst_caps_get_size(caps); ++i) {
    GstCapsFeatures *cechy = gst_caps_get_features(caps, i);
    if (cechy && !gst_caps_features_is_equal(cechy, GST_CAPS_FEATURES_MEMORY_SYSTEM_MEMORY))
      continue;
    const GstStructure *st = gst_caps_get_structure(caps, i);
    bool zakresW = false, zakresH = false;
    const std::vector<int> w = wartosci(gst_structure_get_value(st, "width"), &zakresW);
    const std::vector<int> h = wartosci(gst_structure_get_value(st, "height"), &zakresH);
    std::vector<std::pair<int, int>> rozmiary;
    // When both sides are ranges, only TypoweRozmiary entries inside both are offered. For
    // example, width 1..1000 and height 1..700 give 320x240, 640x480 and 800x600.
    if (zakresW && zakresH) {
      for (const auto &[tw, th] : TypoweRozmiary)
        if (tw >= w[0] && tw <= w[1] && th >= h[0] && th <= h[1])
          rozmiary.emplace_back(tw, th);
    } else {
      // Otherwise every width pairs with every height. A range on one side only contributes its
      // two ends: width 640 with height 480..720 gives 640x480 and 640x720.
      for (int a : w)
        for (int b : h)
          rozmiary.emplace_back(a, b);
    }
    for (const QString &p : formatyPikseli(st))
      for (const auto &[a, b] : rozmiary) {
        const FormatKamery f{a, b, p};
        // A linear search keeps the first occurrence, so the order follows the caps, and
        // FormatKamery's equality decides what counts as a duplicate.
        if (std::find(wynik.begin(), wynik.end(), f) == wynik.end())
          wynik.push_back(f);
      }
  }
  return wynik;
}

// Input caps for the first capsfilter. An empty format accepts anything the source offers; MJPG
// asks for JPEG at the size; anything else asks for raw video at the size, with the pixel format
// fixed only when one is named.
GstCaps *capsFormatu(const FormatKamery &f) {
  if (f.pusty())
    return gst_caps_new_any();
  if (f.piksele == QLatin1String("MJPG"))
    return gst_caps_new_simple("image/jpeg", "width", G_TYPE_INT, f.szerokosc, "height", G_TYPE_INT,
                               f.wysokosc, nullptr);
  GstCaps *c = gst_caps_new_simple("video/x-raw", "width", G_TYPE_INT, f.szerokosc, "height",
                                   G_TYPE_INT, f.wysokosc, nullptr);
  if (!f.piksele.isEmpty())
    gst_caps_set_simple(c, "format", G_TYPE_STRING, f.piksele.toUtf8().constData(), nullptr);
  return c;
}

// Gives a null image when the sample is missing, its caps do not describe video, or its buffer
// cannot be mapped. The caller keeps its own reference to the sample meanwhile.
QImage obrazZProbki(GstSample *probka) {
  GstVideoInfo info;
  if (!probka || !gst_video_info_from_caps(&info, gst_sample_get_caps(probka)))
    return {};
  GstVideoFrame klatka;
  if (!gst_video_frame_map(&klatka, &info, gst_sample_get_buffer(probka), GST_MAP_READ))
    return {};
  // BGRA with opaque alpha is byte for byte what Format_RGB32 holds; copy before unmapping.
  const QImage obraz = QImage(static_cast<const uchar *>(GST_VIDEO_FRAME_PLANE_DATA(&klatka, 0)),
                              GST_VIDEO_FRAME_WIDTH(&klatka), GST_VIDEO_FRAME_HEIGHT(&klatka),
                              GST_VIDEO_FRAME_PLANE_STRIDE(&klatka, 0), QImage::Format_RGB32)
                           .copy();
  gst_video_frame_unmap(&klatka);
  return obraz;
}

} // namespace

// The object's hidden state. Fields from m onwards are also used by nowaProbka and wiadomosc on
// GStreamer's threads.
struct KameraGStreamer::Stan {
  KameraGStreamer *q;
  std::vector<Zrodlo> zrodla;
  bool wyliczone = false;
  // Index into zrodla of the running source, or -1. It is reset when the list is rebuilt or a
  // start fails.
  int wybrany = -1;
  // Applied by the next uruchom; an empty format lets the source choose.
  FormatKamery format;
  GstElement *potok = nullptr;

  // Shared with the streaming thread.
  std::mutex m;
  std::condition_variable cv;
  // Owned reference to the newest frame. It is null before the first frame, after a stream error,
  // and after zatrzymaj.
  GstSample *probka = nullptr;
  // Lets waiters stop without a frame once the stream has failed; cleared by zatrzymaj.
  bool bladStrumienia = false;
  // Whether new frames are announced through nowaKlatka.
  std::atomic<bool> podglad{false};
  std::atomic<bool> ogloszona{false}; // a frame was announced and not yet fetched

  // The pipeline is stopped and released before the device references that its source element came
  // from.
  ~Stan() {
    zatrzymaj();
    zwolnijZrodla();
  }

  // Drops the reference that wylicz took for each camera; the test picture holds none.
  void zwolnijZrodla() {
    for (Zrodlo &z : zrodla)
      if (z.urzadzenie)
        gst_object_unref(z.urzadzenie);
    zrodla.clear();
  }

  // Rebuilds zrodla from scratch: V4L2 devices in the monitor's order, then the test picture last.
  // Indexes into the old list no longer hold, which is why sterowniki finds the running source
  // again by name.
  void wylicz() {
    zwolnijZrodla();
    wyliczone = true;
    GstDeviceMonitor *monitor = gst_device_monitor_new();
    gst_device_monitor_add_filter(monitor, "Video/Source", nullptr);
    // If the monitor fails to start, only the test picture can be listed.
    if (gst_device_monitor_start(monitor)) {
      GList *lista = gst_device_monitor_get_devices(monitor);
      for (GList *e = lista; e; e = e->next) {
        GstDevice *d = GST_DEVICE(e->data);
        GstStructure *w = gst_device_get_properties(d);
        const QString api = w ? tekst(gst_structure_get_string(w, "device.api")) : QString();
        const QString sciezka = w ? tekst(gst_structure_get_string(w, "device.path")) : QString();
        if (w)
          gst_structure_free(w);
        if (api != QLatin1String("v4l2"))
          continue; // other providers show the same cameras again
        gchar *nazwa = gst_device_get_display_name(d);
        // Takes its own reference, because the list and the references it holds are freed below.
        zrodla.push_back({{tekst(nazwa), sciezka}, GST_DEVICE(gst_object_ref(d)), {}, sciezka});
        g_free(nazwa);
      }
      g_list_free_full(lista, gst_object_unref);
      gst_device_monitor_stop(monitor);
    }
    gst_object_unref(monitor);

    // The test picture is listed only when a videotestsrc element can actually be made; the trial
    // element is dropped at once.
    if (qEnvironmentVariableIsSet(ZmiennaKameryTestowej)) {
      QString wzor = qEnvironmentVariable(ZmiennaKameryTestowej);
      GstElement *proba = gst_element_factory_make("videotestsrc", nullptr);
      if (proba) {
        // An empty value or "1" becomes smpte; any other value is passed unchanged as the pattern
        // name.
        if (wzor.isEmpty() || wzor == QLatin1String("1"))
          wzor = QStringLiteral("smpte");
        zrodla.push_back({{QStringLiteral("Obraz testowy"), QStringLiteral("videotestsrc ") + wzor},
                          nullptr,
                          wzor,
                          {}});
        gst_object_unref(proba);
      }
    }
  }

  // Tears down any pipeline, then forgets the kept frame and the error flag. The pipeline steps
  // are skipped when none runs.
  void zatrzymaj() {
    if (potok) {
      gst_element_set_state(potok, GST_STATE_NULL); // joins the streaming thread
      GstBus *bus = gst_element_get_bus(potok);
      // The handler carries this Stan as its data, so it is removed before the pipeline's last
      // reference goes.
      gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
      gst_object_unref(bus);
      gst_object_unref(potok);
      potok = nullptr;
    }
    // m is taken only after the pipeline has stopped. Holding it while set_state waits for a
    // streaming thread that may itself be waiting for m in nowaProbka would block both threads.
    std::lock_guard l(m);
    if (probka)
      gst_sample_unref(probka);
    probka = nullptr;
    bladStrumienia = false;
  }

  // A camera gets its element from its device; the test picture gets a new videotestsrc. The
  // result is null when the element cannot be made.
  GstElement *utworzZrodlo(const Zrodlo &z) {
    if (z.urzadzenie)
      return gst_device_create_element(z.urzadzenie, nullptr);
    GstElement *e = gst_element_factory_make("videotestsrc", nullptr);
    if (e) {
      // gst_util_set_object_arg parses text into the enum property, so pattern names work as
      // given.
      gst_util_set_object_arg(G_OBJECT(e), "pattern", z.wzor.toUtf8().constData());
      g_object_set(e, "is-live", TRUE, nullptr); // frames at the frame rate, like a camera
    }
    return e;
  }

  // Builds and starts the pipeline of source `numer`; the error text, or "" when it runs.
  QString uruchom(int numer) {
    // The previous pipeline and its frame go first, so the wait below sees only frames from this
    // source.
    zatrzymaj();
    const Zrodlo &z = zrodla[size_t(numer)];
    // Fills the decoder slot, index 2, only for MJPG; otherwise that slot stays null.
    const bool jpeg = format.piksele == QLatin1String("MJPG");
    GstElement *el[] = {utworzZrodlo(z),
                        gst_element_factory_make("capsfilter", nullptr),
                        jpeg ? gst_element_factory_make("jpegdec", nullptr) : nullptr,
                        gst_element_factory_make("videoconvert", nullptr),
                        gst_element_factory_make("capsfilter", nullptr),
                        gst_element_factory_make("appsink", nullptr)};
    bool komplet = true;
    // Every slot must hold an element, except the decoder slot when no decoder is needed.
    for (size_t i = 0; i < std::size(el); ++i)
      komplet = komplet && (el[i] || (i == 2 && !jpeg)); // the decoder only for MJPG
    if (!komplet) {
      for (GstElement *e : el)
        if (e)
          gst_object_unref(gst_object_ref_sink(e));
      return QCoreApplication::translate("KameraGStreamer",
                                         "Brak elementów GStreamera potrzebnych do obsługi kamery");
    }
    // el[1] limits the source to the chosen format. el[4] forces BGRA after conversion, the layout
    // obrazZProbki reads as Format_RGB32.
    GstCaps *wejscie = capsFormatu(format);
    g_object_set(el[1], "caps", wejscie, nullptr);
    gst_caps_unref(wejscie);
    GstCaps *wyjscie = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGRA", nullptr);
    g_object_set(el[4], "caps", wyjscie, nullptr);
    gst_caps_unref(wyjscie);
    // The sink holds one buffer, drops older ones and does not sync to the clock, so a slow reader
    // never holds up the camera.
    g_object_set(el[5], "max-buffers", 1u, "drop", TRUE, "sync", FALSE, nullptr);
    GstAppSinkCallbacks wywolania{};
    wywolania.new_sample = &Stan::nowaProbka;
    // Callbacks get this Stan and run on the streaming thread.
    gst_app_sink_set_callbacks(GST_APP_SINK(el[5]), &wywolania, this, nullptr);

    potok = gst_pipeline_new("kamera");
    GstElement *poprzedni = nullptr;
    // A null slot is skipped, so its neighbours are linked directly to each other.
    for (GstElement *e : el) {
      if (!e)
        continue;
      gst_bin_add(GST_BIN(potok), e);
      if (poprzedni)
        gst_element_link(poprzedni, e);
      poprzedni = e;
    }
    GstBus *bus = gst_element_get_bus(potok);
    // A sync handler runs on the thread that posts the message, so errors arrive without anyone
    // polling the bus.
    gst_bus_set_sync_handler(bus, &Stan::wiadomosc, this, nullptr);
    gst_object_unref(bus);

    // When the state change fails, zatrzymaj releases what was built and the start error is
    // returned.
    if (gst_element_set_state(potok, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
      zatrzymaj();
      return QCoreApplication::translate("KameraGStreamer", "Nie można uruchomić źródła obrazu");
    }
    std::unique_lock l(m);
    // Waits up to CzasStartu for the first sample or a bus error; both wake the wait through cv.
    cv.wait_for(l, CzasStartu, [this] { return probka || bladStrumienia; });
    // No frame means a timeout or an error. l is released first because zatrzymaj locks m itself.
    if (!probka) {
      l.unlock();
      zatrzymaj();
      return QCoreApplication::translate("KameraGStreamer", "Źródło obrazu nie dostarczyło obrazu");
    }
    // An empty string means the pipeline runs, and the first frame stays in probka for an
    // immediate grab.
    return {};
  }

  // Runs on the streaming thread for each frame reaching the sink. It swaps in the new sample as
  // the only one kept, wakes waiters, and queues nowaKlatka when the preview is on.
  static GstFlowReturn nowaProbka(GstAppSink *ujscie, gpointer dane) {
    auto *s = static_cast<Stan *>(dane);
    GstSample *nowa = gst_app_sink_pull_sample(ujscie);
    // A null pull is ignored.
    if (!nowa)
      return GST_FLOW_OK;
    {
      std::lock_guard l(s->m);
      if (s->probka)
        gst_sample_unref(s->probka);
      s->probka = nowa;
    }
    // Notifies after the lock is released, so woken waiters can take m at once.
    s->cv.notify_all();
    // One announcement at a time: a slow window drops frames instead of queueing them.
    if (s->podglad && !s->ogloszona.exchange(true))
      QMetaObject::invokeMethod(
          s->q, [q = s->q] { emit q->nowaKlatka(); }, Qt::QueuedConnection);
    return GST_FLOW_OK;
  }

  // On an error, drops the kept frame, flags the failure for waiters and queues blad with
  // GStreamer's text.
  static GstBusSyncReply wiadomosc(GstBus *, GstMessage *msg, gpointer dane) {
    if (GST_MESSAGE_TYPE(msg) == GST_MESSAGE_ERROR) {
      auto *s = static_cast<Stan *>(dane);
      GError *blad = nullptr;
      gst_message_parse_error(msg, &blad, nullptr);
      const QString opis = blad ? tekst(blad->message) : QString();
      g_clear_error(&blad);
      {
        // The frame kept from before the failure is no longer current: a grab must fail, not
        // save an old picture as new.
        std::lock_guard l(s->m);
        s->bladStrumienia = true;
        if (s->probka)
          gst_sample_unref(s->probka);
        s->probka = nullptr;
      }
      s->cv.notify_all();
      QMetaObject::invokeMethod(
          s->q, [q = s->q, opis] { emit q->blad(platform::KameraBladStrumienia, opis); },
          Qt::QueuedConnection);
    }
    // Every message is dropped here, so nothing piles up on the bus.
    return GST_BUS_DROP;
  }

  // The newest frame, waiting for the first one when the source has just started.
  QImage klatka() {
    // p keeps the sample alive after the lock is released, so the conversion does not block the
    // streaming thread.
    GstSample *p = nullptr;
    {
      std::unique_lock l(m);
      // !potok ends the wait at once when nothing runs; otherwise the wait lasts up to CzasStartu.
      cv.wait_for(l, CzasStartu, [this] { return probka || bladStrumienia || !potok; });
      if (probka)
        p = gst_sample_ref(probka);
    }
    const QImage obraz = obrazZProbki(p);
    if (p)
      gst_sample_unref(p);
    return obraz;
  }
};

// gst_init may be called more than once; q gives the callbacks the object to emit on.
KameraGStreamer::KameraGStreamer(QObject *parent)
    : platform::Kamera(parent), s_(std::make_unique<Stan>()) {
  gst_init(nullptr, nullptr);
  s_->q = this;
}

KameraGStreamer::~KameraGStreamer() = default;

// Keys the running source by name plus description, lists again, and finds it by that key. For
// example, a running second camera that becomes first after another is unplugged keeps running as
// index 0.
std::vector<SterownikKamery> KameraGStreamer::sterowniki() {
  // The running source keeps its own elements, so listing again does not disturb it.
  const int wybrany = s_->wybrany;
  const QString nazwaWybranego =
      wybrany >= 0 ? s_->zrodla[size_t(wybrany)].opis.nazwa + s_->zrodla[size_t(wybrany)].opis.opis
                   : QString();
  s_->wylicz();
  s_->wybrany = -1;
  std::vector<SterownikKamery> wynik;
  for (size_t i = 0; i < s_->zrodla.size(); ++i) {
    wynik.push_back(s_->zrodla[i].opis);
    if (s_->potok && wynik.back().nazwa + wynik.back().opis == nazwaWybranego)
      s_->wybrany = int(i);
  }
  if (s_->wybrany < 0)
    s_->zatrzymaj(); // its camera is gone
  return wynik;
}

bool KameraGStreamer::wybierzSterownik(int numer) {
  // The sources are listed on first use only.
  if (!s_->wyliczone)
    s_->wylicz();
  // Cleared before the start, so a failed start leaves no source selected, although the old one
  // has already stopped.
  s_->wybrany = -1;
  // An out-of-range number also stops the current source.
  if (numer < 0 || numer >= int(s_->zrodla.size())) {
    s_->zatrzymaj();
    emit blad(
        platform::KameraBrakZrodla,
        QCoreApplication::translate("KameraGStreamer", "Brak źródła obrazu numer %1").arg(numer));
    return false;
  }
  const QString bladStartu = s_->uruchom(numer);
  if (!bladStartu.isEmpty()) {
    emit blad(platform::KameraNieRusza, bladStartu);
    return false;
  }
  s_->wybrany = numer;
  emit status(platform::KameraPolaczona, s_->zrodla[size_t(numer)].opis.nazwa);
  return true;
}

int KameraGStreamer::wybranySterownik() const {
  return s_->wybrany;
}

// Clearing ogloszona lets the next frame announce itself, even if an earlier announcement was
// never fetched.
void KameraGStreamer::pokazPodglad(bool wlacz) {
  s_->podglad = wlacz;
  s_->ogloszona = false;
  if (wlacz && s_->potok)
    emit status(platform::KameraPodglad, QCoreApplication::translate("KameraGStreamer", "Podgląd"));
}

// Clearing ogloszona re-arms the announcement. Unlike klatka, this does not wait, so before the
// first frame it returns a null image; the conversion runs under m.
QImage KameraGStreamer::ostatniaKlatka() {
  s_->ogloszona = false;
  std::lock_guard l(s_->m);
  return obrazZProbki(s_->probka);
}

// Waits only when no frame has arrived yet. Each failure emits blad with its own code and returns
// false.
bool KameraGStreamer::zapiszKlatke(const QString &plikBMP) {
  if (!s_->potok) {
    emit blad(platform::KameraBrakZrodla,
              QCoreApplication::translate("KameraGStreamer", "Nie wybrano źródła obrazu"));
    return false;
  }
  const QImage obraz = s_->klatka();
  if (obraz.isNull()) {
    emit blad(platform::KameraBrakKlatki,
              QCoreApplication::translate("KameraGStreamer", "Brak obrazu ze źródła"));
    return false;
  }
  const platform::WynikPliku w = platform::ZapiszBMP(obraz, plikBMP);
  if (!w.ok()) {
    emit blad(platform::KameraBladZapisu, w.opis);
    return false;
  }
  emit status(platform::KameraZapisalaKlatke, plikBMP);
  return true;
}

// With no selection, returns nothing. A camera reports its caps through its device; for the test
// picture, a throwaway element's src pad is queried.
std::vector<FormatKamery> KameraGStreamer::formaty() {
  if (s_->wybrany < 0)
    return {};
  const Zrodlo &z = s_->zrodla[size_t(s_->wybrany)];
  GstCaps *caps = nullptr;
  if (z.urzadzenie) {
    caps = gst_device_get_caps(z.urzadzenie);
  } else if (GstElement *e = s_->utworzZrodlo(z)) {
    GstPad *pad = gst_element_get_static_pad(e, "src");
    caps = gst_pad_query_caps(pad, nullptr);
    gst_object_unref(pad);
    // ref_sink then unref destroys the floating element, which never joined a bin.
    gst_object_unref(gst_object_ref_sink(e));
  }
  std::vector<FormatKamery> wynik = formatyZCaps(caps);
  if (caps)
    gst_caps_unref(caps);
  return wynik;
}

FormatKamery KameraGStreamer::format() const {
  return s_->format;
}

bool KameraGStreamer::ustawFormat(const FormatKamery &f) {
  const FormatKamery poprzedni = s_->format;
  s_->format = f;
  const int numer = s_->wybrany;
  // With nothing selected, the format is only stored for the next start, and the result is true.
  if (numer < 0 || wybierzSterownik(numer))
    return true;
  // Refused: the camera goes back to what it did before rather than stay dark.
  s_->format = poprzedni;
  // This start's outcome is not returned; its own blad or status signal reports it.
  wybierzSterownik(numer);
  return false;
}

namespace {
// Opens the camera's device for its settings; -1 when it has none (the test picture).
int otworzUrzadzenie(const QString &sciezka) {
  // Each call opens its own descriptor, apart from the pipeline's, and the caller closes it.
  return sciezka.isEmpty() ? -1
                           : ::open(QFile::encodeName(sciezka).constData(), O_RDWR | O_NONBLOCK);
}
} // namespace

// Enumerates controls with V4L2_CTRL_FLAG_NEXT_CTRL, so each QUERYCTRL gives the control after
// q.id, until the driver reports no more.
std::vector<KontrolkaKamery> KameraGStreamer::kontrolki() {
  std::vector<KontrolkaKamery> wynik;
  const int fd = s_->wybrany < 0 ? -1 : otworzUrzadzenie(s_->zrodla[size_t(s_->wybrany)].sciezka);
  if (fd < 0)
    return wynik;
  v4l2_queryctrl q{};
  q.id = V4L2_CTRL_FLAG_NEXT_CTRL;
  for (; ::ioctl(fd, VIDIOC_QUERYCTRL, &q) == 0; q.id |= V4L2_CTRL_FLAG_NEXT_CTRL) {
    // Disabled and read-only controls are left out.
    if (q.flags & (V4L2_CTRL_FLAG_DISABLED | V4L2_CTRL_FLAG_READ_ONLY))
      continue;
    KontrolkaKamery k;
    switch (q.type) {
    case V4L2_CTRL_TYPE_INTEGER:
      k.rodzaj = KontrolkaKamery::Rodzaj::Liczba;
      break;
    case V4L2_CTRL_TYPE_BOOLEAN:
      k.rodzaj = KontrolkaKamery::Rodzaj::TakNie;
      break;
    case V4L2_CTRL_TYPE_MENU:
    case V4L2_CTRL_TYPE_INTEGER_MENU:
      k.rodzaj = KontrolkaKamery::Rodzaj::Lista;
      break;
    default:
      continue; // buttons, strings, 64-bit values: nothing an operator sets here
    }
    k.id = q.id;
    k.nazwa = QString::fromUtf8(reinterpret_cast<const char *>(q.name));
    k.min = q.minimum;
    k.max = q.maximum;
    // A step of 0 becomes 1.
    k.krok = std::max<int>(1, int(q.step));
    k.domyslna = q.default_value;
    v4l2_control c{q.id, 0};
    // When the current value cannot be read, the default is used in its place.
    k.wartosc = ::ioctl(fd, VIDIOC_G_CTRL, &c) == 0 ? c.value : q.default_value;
    // Walks the menu indices from minimum to maximum and skips those the driver rejects. A MENU
    // item shows its name; an INTEGER_MENU item shows its number.
    if (k.rodzaj == KontrolkaKamery::Rodzaj::Lista)
      for (int i = q.minimum; i <= q.maximum; ++i) {
        v4l2_querymenu m{};
        m.id = q.id;
        m.index = quint32(i);
        if (::ioctl(fd, VIDIOC_QUERYMENU, &m) == 0)
          k.pozycje.emplace_back(i, q.type == V4L2_CTRL_TYPE_MENU
                                        ? QString::fromUtf8(reinterpret_cast<const char *>(m.name))
                                        : QString::number(m.value));
      }
    wynik.push_back(std::move(k));
  }
  ::close(fd);
  return wynik;
}

bool KameraGStreamer::ustawKontrolke(quint32 id, int wartosc) {
  // Returns false with no selection, for the test picture, or when the driver rejects the id or
  // the value.
  const int fd = s_->wybrany < 0 ? -1 : otworzUrzadzenie(s_->zrodla[size_t(s_->wybrany)].sciezka);
  if (fd < 0)
    return false;
  v4l2_control c{id, wartosc};
  const bool ok = ::ioctl(fd, VIDIOC_S_CTRL, &c) == 0;
  ::close(fd);
  return ok;
}

} // namespace imagomet::devices
