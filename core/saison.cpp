#include "core/saison.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <optional>
#include <cerrno>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/butrec.h"
#include "core/classemrec.h"
#include "core/equiprec.h"
#include "core/globales.h"
#include "core/journrec.h"
#include "socle/chemins.h"
#include "socle/ecritures.h"

namespace {

// No legitimate file of these kinds holds more records; a larger one is read from the disk by its reader.
constexpr qint64 enregistrementsmaxsaison = 200;
// Beyond this the season keeps nothing more (a folder full of huge files).
constexpr qint64 plafondsaison = qint64(64) << 20;

// Fresh memory costs a fault per 4 KiB page when first touched, which on some
// machines costs more than the read itself: the files read when the season is
// taken (some megabytes of match sheets at a window's first opening) go into
// blocks the kernel may back with huge pages. Each file is a slice that shares
// its block, freed with the last of its slices.
class Reserve {
 public:
  // n bytes to fill through data_ptr().data() (a zero after them); a slice is
  // never written once shared, as a copy would detach it.
  QByteArray prendre(qsizetype n) {
    constexpr qsizetype grande = qsizetype(2) << 20, bloc = 2 * grande;
    const qsizetype place = (n + 16) & ~qsizetype(15);
    if (n <= 0 || place > bloc / 4) return QByteArray(n, Qt::Uninitialized);
    if (libre_ + place > fin_) {
      bloc_ = QByteArray(bloc + grande, Qt::Uninitialized);
      char* base = bloc_.data_ptr().data();
      const auto aligne = (reinterpret_cast<quintptr>(base) + quintptr(grande) - 1) & ~quintptr(grande - 1);
      libre_ = qsizetype(aligne - reinterpret_cast<quintptr>(base));
      fin_ = libre_ + bloc;
      ::madvise(base + libre_, size_t(bloc), MADV_HUGEPAGE);  // a hint: without it, ordinary pages
    }
    char* debut = bloc_.data_ptr().data() + libre_;
    debut[n] = '\0';
    QByteArray::DataPointer tranche(bloc_.data_ptr().d_ptr(), debut, n);
    tranche.d_ptr()->ref();
    libre_ += place;
    return QByteArray(std::move(tranche));
  }
  void lacher() {
    bloc_ = QByteArray();
    libre_ = fin_ = 0;
  }

 private:
  QByteArray bloc_;
  qsizetype libre_ = 0, fin_ = 0;
};

struct EntreeSaison {
  saison::Version version;
  QString cible;  // upper-case name of the file a link names, empty for the file itself
  bool prive = false;  // held for the reader that asked with its record length only
};

struct EtatSaison {
  bool actif = true;
  bool observe = false;
  int veille = -1;      // inotify descriptor, kept for the process
  int surveille = -1;   // watch of the folder
  QString brut;         // G().repertoirecourant when the folder was taken
  QString dossier;      // the same, absolute
  QHash<QString, EntreeSaison> entrees;  // by upper-case name
  int liens = 0;
  qint64 octets = 0;
  int instants = 0;  // saison::Instant alive
  quint64 generation = 1;  // one more each time something held is forgotten
  QSet<QString> lus;       // names read since the folder was taken: a reading again takes memory of its own
  Reserve reserve;
};

EtatSaison& etatsaison() {
  static EtatSaison e;
  return e;
}

// The record length of a kept name, 0 for a name the season does not keep.
int longueursaison(const QString& nom) {
  static const QRegularExpression motif(QStringLiteral("^(CLASSEM|JOURN\\d+|BUT\\d+|EQUIP\\d+)\\.BRL$"),
                                        QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = motif.match(nom);
  if (!m.hasMatch()) return 0;
  const QChar c = m.captured(1).at(0).toUpper();
  if (c == QLatin1Char('C')) return ClassemRec::longueur;
  if (c == QLatin1Char('J')) return JournRec::longueur;
  if (c == QLatin1Char('B')) return ButRec::longueur;
  return EquipRec::longueur;
}

void oubliersaison(EtatSaison& e) {
  ++e.generation;
  e.entrees.clear();
  e.lus.clear();
  e.reserve.lacher();
  e.liens = 0;
  e.octets = 0;
}

void oubliernom(EtatSaison& e, const QString& nom) {
  const QString cle = nom.toUpper();
  auto retirer = [&e](QHash<QString, EntreeSaison>::iterator it) {
    if (it->version) e.octets -= it->version->octets().size();
    if (!it->cible.isEmpty()) --e.liens;
    return e.entrees.erase(it);
  };
  ++e.generation;
  auto it = e.entrees.find(cle);
  if (it != e.entrees.end()) retirer(it);
  // A link is read through the file it names: a change of that file changes it.
  if (e.liens > 0)
    for (auto i = e.entrees.begin(); i != e.entrees.end();) i = i->cible == cle ? retirer(i) : std::next(i);
}

void lacherveille(EtatSaison& e) {
  if (e.surveille >= 0) inotify_rm_watch(e.veille, e.surveille);
  e.surveille = -1;
  e.brut.clear();
  e.dossier.clear();
  oubliersaison(e);
}

// Reads the watch's queue: every file named there is forgotten.
void lirechangements(EtatSaison& e) {
  if (e.surveille < 0) return;
  alignas(inotify_event) char tampon[8192];
  for (;;) {
    const ssize_t n = ::read(e.veille, tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // EAGAIN: nothing more
    for (ssize_t p = 0; p < n;) {
      const auto* ev = reinterpret_cast<const inotify_event*>(tampon + p);
      p += ssize_t(sizeof(inotify_event) + ev->len);
      if (ev->mask & IN_Q_OVERFLOW) {
        oubliersaison(e);
      } else if (ev->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
        // The folder itself went: taken again at the next access.
        if (ev->wd == e.surveille) {
          e.surveille = -1;
          lacherveille(e);
          return;
        }
      } else if (ev->len > 0 && ev->wd == e.surveille) {  // not a folder left since
        oubliernom(e, QFile::decodeName(ev->name));
      }
    }
  }
}

// Follows the open championship: a new folder forgets the old one's files.
void suivredossier(EtatSaison& e) {
  const QString& brut = G().repertoirecourant;
  if (e.surveille >= 0 && brut == e.brut) return;
  lacherveille(e);
  if (brut.isEmpty()) return;
  if (e.veille < 0) e.veille = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (e.veille < 0) return;
  const QString dossier = chemins::absolu(brut);
  // No IN_CLOSE_WRITE: every write or truncation is an IN_MODIFY already, and the
  // program closes files it opened for writing without writing (number 3 moved
  // to another day): each such close would make the season read the file again.
  constexpr uint32_t masque = IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                              IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
  e.surveille = inotify_add_watch(e.veille, QFile::encodeName(dossier).constData(), masque);
  if (e.surveille < 0) return;
  e.brut = brut;
  e.dossier = dossier;
}

void observateursaison(const QString& chemin, int);

// The bytes of a regular file of the folder, or nothing when it cannot be kept.
std::optional<EntreeSaison> lirefichiersaison(EtatSaison& e, const QString& nom, int longueur) {
  QString fichier = e.dossier + QLatin1Char('/') + nom;
  int fd = chemins::ouvrirordinaire(fichier, O_RDONLY);
  if (fd < 0 && errno == ENOENT) {
    // A folder brought from Windows may spell the name in another case.
    const QString resolu = chemins::resoudre(e.dossier, nom);
    if (resolu != fichier) {
      fichier = resolu;
      fd = chemins::ouvrirordinaire(fichier, O_RDONLY);
    }
    if (fd < 0 && errno == ENOENT) return EntreeSaison{std::make_shared<saison::Contenu>(false, QByteArray()), {}};
  }
  if (fd < 0) return std::nullopt;
  struct stat s {};
  const qint64 plafond = enregistrementsmaxsaison * longueur;
  if (::fstat(fd, &s) != 0 || s.st_size > plafond || e.octets + s.st_size > plafondsaison) {
    ::close(fd);
    return std::nullopt;
  }
  const QString cle = nom.toUpper();
  QByteArray b = e.lus.contains(cle) ? QByteArray(qsizetype(s.st_size), Qt::Uninitialized)
                                     : e.reserve.prendre(qsizetype(s.st_size));
  e.lus.insert(cle);
  char* octets = b.data_ptr().data();
  qsizetype lu = 0;
  while (lu < b.size()) {
    const ssize_t n = ::read(fd, octets + lu, size_t(b.size() - lu));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;  // cut while read: what there is, the watch tells the rest
    lu += n;
  }
  ::close(fd);
  if (lu < b.size()) b = QByteArray(octets, lu);
  EntreeSaison r{std::make_shared<saison::Contenu>(true, std::move(b)), {}};
  // A link within the folder changes when the file it names does.
  const QString vrai = chemins::fichierordinaire(fichier);
  if (!vrai.isEmpty() && vrai != fichier) r.cible = QFileInfo(vrai).fileName().toUpper();
  return r;
}

// demande: the record length a reader of a file the season does not keep gives, 0 for the others.
saison::Version garde(EtatSaison& e, const QString& nom, int demande = 0) {
  if (!e.actif || e.surveille < 0) return nullptr;
  const QString cle = nom.toUpper();
  const auto it = e.entrees.constFind(cle);
  if (it != e.entrees.cend()) return it->prive && demande == 0 ? nullptr : it->version;
  const int gardee = longueursaison(nom);
  if (gardee == 0 && demande == 0) return nullptr;
  const int longueur = gardee != 0 ? gardee : demande;
  if (!e.observe) {
    ecritures::observer(&observateursaison);
    e.observe = true;
  }
  std::optional<EntreeSaison> lu = lirefichiersaison(e, nom, longueur);
  if (!lu) return nullptr;
  lu->prive = gardee == 0;
  e.octets += lu->version->octets().size();
  if (!lu->cible.isEmpty()) ++e.liens;
  return e.entrees.insert(cle, *lu)->version;
}

// The name of a path of the watched folder, empty for any other path.
QString nomdanssaison(const EtatSaison& e, const QString& chemin) {
  if (e.surveille < 0) return QString();
  for (const QString* d : {&e.brut, &e.dossier}) {
    if (chemin.size() > d->size() + 1 && chemin.startsWith(*d) && chemin.at(d->size()) == QLatin1Char('/') &&
        chemin.indexOf(QLatin1Char('/'), d->size() + 1) < 0)
      return chemin.mid(d->size() + 1);
  }
  const QFileInfo i(chemin);
  return QDir::cleanPath(i.absolutePath()) == e.dossier ? i.fileName() : QString();
}

void observateursaison(const QString& chemin, int) {
  EtatSaison& e = etatsaison();
  // The write's own events are in the queue already: read them now, not as a change from outside later.
  lirechangements(e);
  const QString nom = nomdanssaison(e, chemin);
  if (!nom.isEmpty()) oubliernom(e, nom);
}

}  // namespace

namespace saison {

void actualiser() {
  EtatSaison& e = etatsaison();
  if (!e.actif || e.instants > 0) return;
  suivredossier(e);
  lirechangements(e);
}

Instant::Instant() {
  actualiser();
  ++etatsaison().instants;
}

Instant::~Instant() { --etatsaison().instants; }

Version fichier(const QString& nom) {
  actualiser();
  return garde(etatsaison(), nom);
}

Version fichiersansverifier(const QString& nom) {
  EtatSaison& e = etatsaison();
  if (e.surveille < 0 || G().repertoirecourant != e.brut) {
    suivredossier(e);
    lirechangements(e);
  }
  return garde(e, nom);
}

Version chemin(const QString& chemin) {
  actualiser();
  EtatSaison& e = etatsaison();
  const QString nom = nomdanssaison(e, chemin);
  return nom.isEmpty() ? nullptr : garde(e, nom);
}

Version chemin(const QString& chemin, int longueur) {
  if (longueur <= 0) return nullptr;
  actualiser();
  EtatSaison& e = etatsaison();
  const QString nom = nomdanssaison(e, chemin);
  return nom.isEmpty() ? nullptr : garde(e, nom, longueur);
}

void vider() { oubliersaison(etatsaison()); }

void activer(bool actif) {
  EtatSaison& e = etatsaison();
  e.actif = actif;
  if (!actif) lacherveille(e);
}

bool actif() { return etatsaison().actif; }

qint64 octetsgardes() { return etatsaison().octets; }

quint64 generation() { return etatsaison().generation; }

bool suivi(const QString& dossier) {
  const EtatSaison& e = etatsaison();
  return e.actif && e.surveille >= 0 && !dossier.isEmpty() && (dossier == e.brut || dossier == e.dossier);
}

}  // namespace saison
