// Time zones by Qt's QTimeZone, which reads the system's tz database and keeps a zone's rule for
// the years after its last listed change; before a zone's first change it gives the local mean time
// the database starts with.
#include "zones/system_zones.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTimeZone>
#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace tevorin {

namespace {

using std::chrono::seconds;
using std::chrono::sys_seconds;

// The changes of a zone are looked up a span of about eight and a half years at a time.
using Span = std::chrono::duration<int64_t, std::ratio<1 << 28>>;

QDateTime qtInstant(sys_seconds instant) {
  return QDateTime::fromSecsSinceEpoch(instant.time_since_epoch().count(), Qt::UTC);
}

// A zone's offsets looked up once and kept as its changes, sorted, over the spans asked for so far:
// a calendar's run of days asks for the same few spans again and again.
class SystemZoneClock final : public ZoneClock {
 public:
  explicit SystemZoneClock(QTimeZone zone) : zone_(std::move(zone)) {}

  seconds offsetAt(sys_seconds instant) const override {
    if (instant < from_ || instant >= to_) cover(instant);
    const auto after =
        std::upper_bound(changes_.begin(), changes_.end(), instant,
                         [](sys_seconds at, const Change& change) { return at < change.at; });
    return after == changes_.begin() ? offsetAtFrom_ : std::prev(after)->offset;
  }

 private:
  struct Change {
    sys_seconds at;
    seconds offset;  // from at on
  };

  seconds qtOffset(sys_seconds instant) const {
    return seconds(zone_.offsetFromUtc(qtInstant(instant)));
  }

  // The changes from `from` up to before `to`, in order. Stepped back from `to` one at a time: Qt's
  // list of the changes of a range, and its step forward, stop at the last change the database
  // lists for some zones (Lord Howe's in 2038), where the step back carries on with the zone's
  // rule.
  std::vector<Change> changesBetween(sys_seconds from, sys_seconds to) const {
    std::vector<Change> found;
    QDateTime at = qtInstant(to);
    for (;;) {
      const QTimeZone::OffsetData previous = zone_.previousTransition(at);
      if (!previous.atUtc.isValid()) break;
      const sys_seconds when(seconds(previous.atUtc.toSecsSinceEpoch()));
      if (when < from) break;
      found.push_back({when, seconds(previous.offsetFromUtc)});
      at = previous.atUtc;
    }
    std::reverse(found.begin(), found.end());
    return found;
  }

  // Widens the spans covered to hold instant.
  void cover(sys_seconds instant) const {
    if (from_ == to_) {
      from_ = to_ = std::chrono::floor<Span>(instant);
      offsetAtFrom_ = qtOffset(from_);
    }
    while (instant < from_) {
      const sys_seconds earlier = from_ - Span(1);
      std::vector<Change> before = changesBetween(earlier, from_);
      changes_.insert(changes_.begin(), before.begin(), before.end());
      from_ = earlier;
      offsetAtFrom_ = qtOffset(from_);
    }
    while (instant >= to_) {
      const sys_seconds later = to_ + Span(1);
      const std::vector<Change> after = changesBetween(to_, later);
      changes_.insert(changes_.end(), after.begin(), after.end());
      to_ = later;
    }
  }

  QTimeZone zone_;
  // The spans covered, from_ up to before to_, and what is known of them.
  mutable sys_seconds from_{};
  mutable sys_seconds to_{};
  mutable seconds offsetAtFrom_{};
  mutable std::vector<Change> changes_;
  // The last answer and the instants it holds for, from sameFrom_ up to before sameTo_.
  mutable sys_seconds sameFrom_{};
  mutable sys_seconds sameTo_{};
  mutable seconds sameOffset_{};
};

// The folders Qt reads the tz database from, in its order.
constexpr const char* kZoneFolders[] = {"/usr/share/zoneinfo/", "/usr/lib/zoneinfo/",
                                        "/usr/share/lib/zoneinfo/"};

// A name of the tz database that the system's list of zones leaves out, a link (US/Eastern,
// Asia/Calcutta) or a zone of no country (Etc/UTC, Etc/GMT-14): a file of the database, which
// begins with "TZif", read where Qt reads it.
bool isZoneFile(const QByteArray& name) {
  if (name.isEmpty() || name.startsWith('/') || name.contains("..")) return false;
  for (const char* folder : kZoneFolders) {
    QFile file(QString::fromLatin1(folder) + QString::fromUtf8(name));
    if (file.open(QIODevice::ReadOnly)) return file.read(4) == "TZif";
  }
  return false;
}

}  // namespace

std::shared_ptr<const ZoneClock> systemZoneClock(std::string_view name) {
  const QByteArray id(name.data(), static_cast<qsizetype>(name.size()));
  // Only the zones of the database: QTimeZone would also take any other text as a rule of the TZ
  // variable's form and make a zone of it ("foo" is UTC).
  if (!QTimeZone::isTimeZoneIdAvailable(id) && !isZoneFile(id)) return nullptr;
  QTimeZone zone(id);
  if (!zone.isValid()) return nullptr;
  return std::make_shared<SystemZoneClock>(std::move(zone));
}

}  // namespace tevorin
