#include "core/codeacces.h"

#include <QCoreApplication>
#include <QMessageAuthenticationCode>
#include <QtEndian>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <optional>
#include <vector>

#include "socle/erreur.h"
#include "core/globales.h"
#include "core/reglages.h"
#include "core/textes.h"

namespace codeacces {
namespace {

constexpr int chiffres(int n) { return n < 10 ? 1 : 1 + chiffres(n / 10); }
constexpr int base64(int octets) { return (4 * octets + 2) / 3; }
static_assert(2 + chiffres(iterations) + 1 + base64(longueursel) + 1 + base64(longueurempreinte) <= 51,
              "the digest must fit the 51-character field");

constexpr auto sans = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;

struct EmpreinteCode {
  int iterations = 0;
  QByteArray sel;
  QByteArray cle;
};

// PBKDF2 with HMAC-SHA256, on QtCore alone: Qt's own is in Qt Network, which
// the program would load at every start for this alone.
QByteArray deriver(const QString& code, const QByteArray& sel, int tours, int longueur) {
  QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, code.toUtf8());
  QByteArray cle;
  for (quint32 bloc = 1; cle.size() < longueur; ++bloc) {
    hmac.reset();
    hmac.addData(sel);
    const quint32 numero = qToBigEndian(bloc);
    hmac.addData(reinterpret_cast<const char*>(&numero), sizeof numero);
    QByteArray u = hmac.result();
    QByteArray t = u;
    for (int i = 1; i < tours; ++i) {
      hmac.reset();
      hmac.addData(u);
      u = hmac.result();
      for (qsizetype k = 0; k < t.size(); ++k) t[k] = char(t[k] ^ u[k]);
    }
    cle += t;
  }
  cle.truncate(longueur);
  return cle;
}

QString encoder(const EmpreinteCode& e) {
  return QStringLiteral("$P%1$%2$%3")
      .arg(e.iterations)
      .arg(QString::fromLatin1(e.sel.toBase64(sans)), QString::fromLatin1(e.cle.toBase64(sans)));
}

// The digest form, or nothing for a code of the older form. The round count
// is bounded so that a doctored file cannot make the check last for ever.
std::optional<EmpreinteCode> decoder(const QString& stocke) {
  static const QRegularExpression forme(QStringLiteral("^\\$P([1-9][0-9]{0,6})\\$([A-Za-z0-9+/]+)\\$([A-Za-z0-9+/]+)$"));
  const QRegularExpressionMatch m = forme.match(stocke);
  if (!m.hasMatch()) return std::nullopt;
  const auto option = QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors;
  const auto sel = QByteArray::fromBase64Encoding(m.captured(2).toLatin1(), option);
  const auto cle = QByteArray::fromBase64Encoding(m.captured(3).toLatin1(), option);
  if (!sel || !cle || sel.decoded.isEmpty() || cle.decoded.isEmpty()) return std::nullopt;
  return EmpreinteCode{m.captured(1).toInt(), sel.decoded, cle.decoded};
}

// More rounds than twice ours come from no version of the program: such a
// digest is refused rather than computed for many seconds.
bool toursadmis(const EmpreinteCode& e) { return e.iterations <= 2 * iterations;
}

bool egales(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (qsizetype i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

// The stored code, or nothing when the field cannot be unscrambled.
std::optional<QString> codeStocke() {
  try {
    return lirereglage(champs::codeacces);
  } catch (const ErreurExecution& e) {
    if (e.numero() != erreurs::appelInvalide) throw;
    return std::nullopt;
  }
}

// The new field value written; the buffer keeps its former value when the write fails.
void enregistrer(const QString& valeur) { enregistrerreglage(champs::codeacces, valeur); }

}  // namespace
}  // namespace codeacces

using namespace codeacces;

bool codeaccesdefini() { return !enleverblancs(G().enrreglages.texte(champs::codeacces)).isEmpty(); }

bool verifiercodeacces(const QString& tape) {
  const QString t = enleverblancs(tape);
  const std::optional<QString> stocke = codeStocke();
  if (t.isEmpty() || !stocke || stocke->isEmpty()) return false;
  if (const std::optional<EmpreinteCode> e = decoder(*stocke))
    return toursadmis(*e) && egales(deriver(t, e->sel, e->iterations, int(e->cle.size())), e->cle);
  if (*stocke != t) return false;
  // A code of the older form is replaced by its digest once typed right.
  definircodeacces(t);
  return true;
}

bool codeaccesillisible() { return codeaccesdefini() && !codeStocke(); }

bool codeaccesenclair() {
  const std::optional<QString> stocke = codeStocke();
  return stocke && !stocke->isEmpty() && !decoder(*stocke);
}

bool definircodeacces(const QString& code) {
  const QString t = enleverblancs(code);
  if (t.isEmpty()) return false;
  EmpreinteCode e;
  e.iterations = iterations;
  e.sel.resize(longueursel);
  for (char& c : e.sel) c = char(QRandomGenerator::system()->bounded(256));
  e.cle = deriver(t, e.sel, e.iterations, longueurempreinte);
  enregistrer(encoder(e));
  return true;
}

void supprimercodeacces() { enregistrer(QString()); }

void refuseracces() {
  Globales& g = G();
  g.accesrefuse = true;
  for (auto& f : g.fichiers) f.fermer();
  if (!g.portailacces) QCoreApplication::exit(1);
}
