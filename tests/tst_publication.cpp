#include "calendriers.h"
#include "fichiers.h"
#include "imagepng.h"
#include "serveuressai.h"

#include "bureau/boitemessage.h"
#include "chiffrement/chainecles.h"
#include "chiffrement/formatchiffre.h"
#include "chiffrement/parametrescle.h"
#include "fenetres/fenetreprincipale.h"
#include "fichierprojet/fichierprojet.h"
#include "gestionnairefichiers.h"
#include "publication/ciblepublication.h"
#include "publication/listesite.h"
#include "publication/planpublication.h"
#include "publication/publicationcalendrier.h"
#include "publication/publieur.h"
#include "publication/tachematinale.h"
#include "secrets/secrets.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QtTest>
#include <sys/stat.h>

class TestPublication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lireAdresse_data();
    void lireAdresse();
    void planifier_data();
    void planifier();
    void lireSecret_data();
    void lireSecret();
    void trousseau();
    void tacheMatinale_data();
    void tacheMatinale();
    void publier_data();
    void publier();
    void publierPrive();
    void publierVerrou();
    void fenetre_data();
    void fenetre();
    void fenetrePrive();

private:
    /// Generates into `site` a calendar of four pictures; `couleurDuJour2` changes day 2's
    /// and `sansJour3` leaves day 3 out.
    void generer(QString const &site, QColor couleurDuJour2, bool sansJour3);

    QTemporaryDir dossier;
};

void TestPublication::initTestCase()
{
    QVERIFY(dossier.isValid());
    Q_INIT_RESOURCE(gui);
    // No agent of the person running the tests may log in for them.
    qunsetenv("SSH_AUTH_SOCK");
}

void TestPublication::generer(QString const &site, QColor couleurDuJour2, bool sansJour3)
{
    QStringList jours;
    for (int jour = 1; jour <= 4; ++jour) {
        if (jour == 3 && sansJour3)
            continue;
        const QString image = dossier.filePath(
            QStringLiteral("medias/jour%1-%2.png").arg(jour).arg(couleurDuJour2.name().mid(1)));
        QDir().mkpath(QFileInfo(image).path());
        QVERIFY(ecrirePng(
            image, jour == 2 ? couleurDuJour2 : QColor::fromHsv(jour * 60, 200, 200), QSize(64, 48)));
        jours << QStringLiteral("%1:1:%2").arg(jour).arg(image);
    }
    jours << QStringLiteral("5:4:Merry Christmas");
    Calendrier calendrier(QStringLiteral("Famille"));
    remplir(calendrier, jours);
    QDir(site).removeRecursively();
    QCOMPARE(GestionnaireFichiers().generer(calendrier, site, false), 0);
}

/// Opens the published page (a folder to serve, or an address) in headless Chromium on
/// December `jour` and opens that day's ball; whether it showed a picture of one of `couleurs`.
static bool ouvrirPage(QString const &source, int jour, QList<QColor> const &couleurs, QString *erreur)
{
    const QString script =
        qEnvironmentVariable("TINSELBOX_SOURCE_DIR") + QStringLiteral("/tests/web/pagepubliee.js");
    QProcess navigateur;
    navigateur.start(QStringLiteral("node"),
        {script, source, QStringLiteral("2026-12-%1T10:00:00Z").arg(jour, 2, 10, QLatin1Char('0'))});
    if (!navigateur.waitForFinished(90000) || navigateur.exitCode() != 0) {
        navigateur.kill();
        *erreur = QStringLiteral("the page of %1 did not work: %2")
                      .arg(source, QString::fromUtf8(navigateur.readAllStandardError()));
        return false;
    }
    const QStringList rvb =
        QString::fromUtf8(navigateur.readAllStandardOutput()).trimmed().split(QLatin1Char(','));
    // The picture is made lighter for the web: its colour moves a little.
    for (const QColor &couleur : couleurs) {
        if (rvb.size() == 3 && qAbs(rvb.at(0).toInt() - couleur.red()) < 40
            && qAbs(rvb.at(1).toInt() - couleur.green()) < 40
            && qAbs(rvb.at(2).toInt() - couleur.blue()) < 40)
            return true;
    }
    *erreur = QStringLiteral("day %1 of %2 shows %3").arg(jour).arg(source, rvb.join(QLatin1Char(',')));
    return false;
}

/// Starts `serveur` and makes `racine` the home of this process and of the programs it
/// starts: the data folder there, no keyring, the server's authority where the window looks
/// for it, and the server's secret in the owner-only file `racine/secret`.
static bool demarrerChezSoi(ServeurEssai &serveur, QString const &racine, QString *erreur)
{
    if (!serveur.preparer(erreur) || !serveur.demarrer(erreur))
        return false;
    qputenv("HOME", racine.toUtf8());
    qputenv("XDG_DATA_HOME", (racine + QStringLiteral("/donnees")).toUtf8());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString secret = racine + QStringLiteral("/secret");
    if (QDir().mkpath(donnees)
        && QFile::copy(serveur.fichierCa(), donnees + QLatin1Char('/') + PublicationCalendrier::NOM_AUTORITES)
        && ecrire(secret, serveur.secret().toUtf8() + '\n')
        && QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner))
        return true;
    *erreur = QStringLiteral("cannot make a home in %1").arg(racine);
    return false;
}

/// The chain's key a locked site holds, and its day in `*jour`.
static QByteArray cleDuSite(QMap<QString, QByteArray> const &site, int *jour)
{
    static const QRegularExpression ligne(
        QStringLiteral("chaine = \\{ jour: (\\d+), cle: \"([^\"]+)\" \\};"));
    const QRegularExpressionMatch trouve =
        ligne.match(QString::fromUtf8(site.value(QStringLiteral("scripts/verrou.js"))));
    *jour = trouve.captured(1).toInt();
    return QByteArray::fromBase64(trouve.captured(2).toLatin1());
}

/// Day `jour`'s content in a locked `site`, opened with that day's chain key as a visitor's
/// page does; empty when it does not open.
static QByteArray ouvrirJour(QMap<QString, QByteArray> const &site, QByteArray const &cleChaine, int jour)
{
    const QByteArray cle = ChaineCles::cleContenu(cleChaine);
    const QString identite = FormatChiffre::identite(cle, jour);
    const QList<QByteArray> lignes =
        site.value(QStringLiteral("data/") + identite + QStringLiteral(".js")).split('\n');
    // The first line names the file and gives its salt; each of the next, a chunk in quotes.
    const QList<QByteArray> entete = lignes.value(0).split('"');
    QList<QByteArray> morceaux;
    for (const QByteArray &morceau : lignes.mid(1)) {
        if (morceau.startsWith('"'))
            morceaux << QByteArray::fromBase64(morceau.split('"').value(1));
    }
    QByteArray clair;
    return FormatChiffre::dechiffrer(cle, identite, QByteArray::fromBase64(entete.value(3)), morceaux, &clair)
        ? clair
        : QByteArray();
}

void TestPublication::lireAdresse_data()
{
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("url");

    QTest::newRow("sftp home") << "sftp://anne@example.org/~/www"
                               << "sftp://anne@example.org/~/www"
                               << "sftp://example.org:22/~/www/index.html";
    QTest::newRow("sftp port, slash") << "SFTP://anne@Example.org:2222/var/www/"
                                      << "sftp://anne@example.org:2222/var/www"
                                      << "sftp://example.org:2222/var/www/index.html";
    QTest::newRow("ftps") << "ftps://anne@ftp.example.org/htdocs/noel"
                          << "ftps://anne@ftp.example.org/htdocs/noel"
                          << "ftp://ftp.example.org:21/htdocs/noel/index.html";
    QTest::newRow("ftps login folder") << "ftps://anne@ftp.example.org"
                                       << "ftps://anne@ftp.example.org/"
                                       << "ftp://ftp.example.org:21/index.html";
    QTest::newRow("davs no user, space") << "davs://cloud.example.org/dav/mon%20site"
                                         << "davs://cloud.example.org/dav/mon%20site"
                                         << "https://cloud.example.org:443/dav/mon%20site/index.html";
    QTest::newRow("davs ipv6") << "davs://anne@[::1]:8443/site"
                               << "davs://anne@[::1]:8443/site"
                               << "https://[::1]:8443/site/index.html";
    QTest::newRow("s3 prefix") << "s3://AKIA1@s3.example.org/famille/noel/2026?region=eu-west-3"
                               << "s3://AKIA1@s3.example.org/famille/noel/2026?region=eu-west-3"
                               << "https://s3.example.org:443/famille/noel/2026/index.html";
    QTest::newRow("s3 bucket only") << "s3://AKIA1@127.0.0.1:9000/famille?region=us-east-1"
                                    << "s3://AKIA1@127.0.0.1:9000/famille?region=us-east-1"
                                    << "https://127.0.0.1:9000/famille/index.html";

    const QString refus;
    QTest::newRow("http") << "https://example.org/site" << refus << refus;
    QTest::newRow("password") << "sftp://anne:secret@example.org/~/www" << refus << refus;
    QTest::newRow("empty password") << "ftps://anne:@example.org/www" << refus << refus;
    QTest::newRow("sftp no user") << "sftp://example.org/~/www" << refus << refus;
    QTest::newRow("sftp no folder") << "sftp://anne@example.org/" << refus << refus;
    QTest::newRow("dot dot") << "davs://example.org/www/../etc" << refus << refus;
    QTest::newRow("control") << "davs://example.org/www%0A" << refus << refus;
    QTest::newRow("bad port") << "davs://example.org:99999/www" << refus << refus;
    QTest::newRow("query outside s3") << "ftps://anne@example.org/www?region=x" << refus << refus;
    QTest::newRow("s3 no region") << "s3://AKIA1@s3.example.org/famille" << refus << refus;
    QTest::newRow("s3 other query") << "s3://AKIA1@s3.example.org/famille?region=x&acl=public" << refus
                                    << refus;
    QTest::newRow("s3 no key") << "s3://s3.example.org/famille?region=x" << refus << refus;
    QTest::newRow("s3 bad bucket") << "s3://AKIA1@s3.example.org/Famille_1?region=x" << refus << refus;
    QTest::newRow("fragment") << "davs://example.org/www#x" << refus << refus;
}

void TestPublication::lireAdresse()
{
    QFETCH(QString, adresse);
    QFETCH(QString, texte);
    QFETCH(QString, url);

    QString erreur;
    const CiblePublication cible = CiblePublication::lire(adresse, &erreur);
    QCOMPARE(cible.texte(), texte);
    QCOMPARE(erreur.isEmpty(), !texte.isEmpty());
    if (texte.isEmpty())
        return;
    QCOMPARE(QString::fromUtf8(cible.urlCurl(QStringLiteral("index.html"))), url);
    // What is written reads back as the same target.
    QCOMPARE(CiblePublication::lire(cible.texte()).texte(), texte);
}

void TestPublication::planifier_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("distants");
    QTest::addColumn<QString>("listeDistante");
    QTest::addColumn<QString>("envois");
    QTest::addColumn<QString>("suppressions");
    QTest::addColumn<bool>("etranger");
    QTest::addColumn<bool>("vide");

    // Files as "path=content"; the remote files as "path=size"; a list as "path=content"
    // of what it lists (content "?" for an unknown digest, "*size" for a given size).
    const QString site = QStringLiteral("index.html=p;scripts/a.js=a;data/1.jpg=un;data/2.jpg=deux");
    const QString serveur = QStringLiteral("index.html=1;scripts/a.js=1;data/1.jpg=2;data/2.jpg=4");
    QTest::newRow("first publish") << site << ""
                                   << "-"
                                   << "data/1.jpg,data/2.jpg,scripts/a.js,index.html"
                                   << "" << false << false;
    QTest::newRow("unchanged") << site << serveur << site << ""
                               << "" << false << true;
    QTest::newRow("one day changed") << "index.html=p;scripts/a.js=b;data/1.jpg=un;data/2.jpg=DEUX" << serveur
                                     << site << "data/2.jpg,scripts/a.js"
                                     << "" << false << false;
    QTest::newRow("day emptied, foreign kept")
        << "index.html=q;scripts/a.js=a;data/1.jpg=un" << serveur + QStringLiteral(";photo.jpg=9") << site
        << "index.html"
        << "data/2.jpg" << false << false;
    QTest::newRow("size disagrees: sent again")
        << site << "index.html=1;scripts/a.js=1;data/1.jpg=3;data/2.jpg=4" << site << "data/1.jpg"
        << "" << false << false;
    QTest::newRow("unknown digest: sent again")
        << site << serveur << "index.html=p;scripts/a.js=a;data/1.jpg=?;data/2.jpg=deux"
        << "data/1.jpg"
        << "" << false << false;
    QTest::newRow("unreadable list") << site << serveur << "garbage"
                                     << "data/1.jpg,data/2.jpg,scripts/a.js,index.html"
                                     << "" << false << false;
    QTest::newRow("foreign folder") << site << "photo.jpg=9"
                                    << "-"
                                    << "data/1.jpg,data/2.jpg,scripts/a.js,index.html"
                                    << "" << true << false;
    QTest::newRow("leftover temporary deleted")
        << site << serveur + QStringLiteral(";data/3.jpg.tinselbox-envoi=2")
        << site + QStringLiteral(";data/3.jpg.tinselbox-envoi=?") << ""
        << "data/3.jpg.tinselbox-envoi" << false << false;
    QTest::newRow("listed but gone: not deleted") << "index.html=p"
                                                  << "index.html=1"
                                                  << "index.html=p;data/9.jpg=*3"
                                                  << ""
                                                  << "" << false << false;
}

static ListeSite liste(QString const &description)
{
    ListeSite resultat;
    for (const QString &element : description.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString chemin = element.section(QLatin1Char('='), 0, 0);
        const QString contenu = element.section(QLatin1Char('='), 1);
        if (contenu == QLatin1String("?"))
            resultat.inserer(chemin, {2, QByteArray()});
        else if (contenu.startsWith(QLatin1Char('*')))
            resultat.inserer(chemin, {contenu.mid(1).toLongLong(), QByteArray(64, 'a')});
        else
            resultat.inserer(chemin,
                {contenu.size(),
                    QCryptographicHash::hash(contenu.toUtf8(), QCryptographicHash::Sha256).toHex()});
    }
    return resultat;
}

void TestPublication::planifier()
{
    QFETCH(QString, locale);
    QFETCH(QString, distants);
    QFETCH(QString, listeDistante);
    QFETCH(QString, envois);
    QFETCH(QString, suppressions);
    QFETCH(bool, etranger);
    QFETCH(bool, vide);

    QMap<QString, qint64> fichiers;
    for (const QString &element : distants.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        fichiers.insert(
            element.section(QLatin1Char('='), 0, 0), element.section(QLatin1Char('='), 1).toLongLong());
    QByteArray texte = listeDistante == QLatin1String("garbage")
        ? QByteArray("tinselbox list 1\nnot a line\n")
        : liste(listeDistante).texte();
    if (listeDistante != QLatin1String("-"))
        fichiers.insert(ListeSite::NOM_FICHIER, texte.size());
    const PlanPublication plan = PlanPublication::etablir(
        liste(locale), fichiers, listeDistante == QLatin1String("-") ? nullptr : &texte, true);
    QCOMPARE(plan.getEnvois().join(QLatin1Char(',')), envois);
    QCOMPARE(plan.getSuppressions().join(QLatin1Char(',')), suppressions);
    QCOMPARE(plan.estEtranger(), etranger);
    QCOMPARE(plan.estVide(), vide);
    if (!plan.getListeProvisoire().isEmpty()) {
        // A publish stopped at any point leaves a list that names every file it may have
        // written, without vouching for their content.
        ListeSite provisoire;
        QVERIFY(ListeSite::lire(plan.getListeProvisoire(), &provisoire));
        for (const QString &chemin : plan.getEnvois()) {
            QVERIFY(provisoire.entree(chemin).empreinte.isEmpty());
            QVERIFY(provisoire.contient(PlanPublication::nomTemporaire(chemin)));
        }
        for (const QString &chemin : plan.getSuppressions())
            QVERIFY(provisoire.contient(chemin));
    }
}

void TestPublication::lireSecret_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("secret");

    QTest::newRow("one line") << QByteArray("s3cret\n") << 0600 << "s3cret";
    QTest::newRow("no line feed") << QByteArray("s3cret") << 0400 << "s3cret";
    QTest::newRow("only one line feed dropped") << QByteArray("s3cret\n\n") << 0600 << "s3cret\n";
    QTest::newRow("spaces kept") << QByteArray(" s3 cret \n") << 0600 << " s3 cret ";
    QTest::newRow("Windows line end") << QByteArray("sapin de Noël\r\n") << 0400 << "sapin de Noël";
    QTest::newRow("group may read") << QByteArray("s3cret\n") << 0640 << QString();
    QTest::newRow("anyone may write") << QByteArray("s3cret\n") << 0602 << QString();
    QTest::newRow("empty") << QByteArray("\n") << 0600 << QString();
    QTest::newRow("link") << QByteArray("link") << 0600 << QString();
    QTest::newRow("anyone may read") << QByteArray("s3cret\n") << 0604 << QString();
    QTest::newRow("too large") << QByteArray(70000, 'a') << 0600 << QString();
    QTest::newRow("folder") << QByteArray("folder") << 0700 << QString();
    QTest::newRow("FIFO, which must not block") << QByteArray("fifo") << 0600 << QString();
    QTest::newRow("missing") << QByteArray("missing") << 0600 << QString();
}

void TestPublication::lireSecret()
{
    QFETCH(QByteArray, contenu);
    QFETCH(int, mode);
    QFETCH(QString, secret);

    const QString chemin =
        dossier.filePath(QStringLiteral("secret-") + QString::fromLatin1(QTest::currentDataTag()));
    if (contenu == "folder") {
        QVERIFY(QDir().mkpath(chemin));
    } else if (contenu == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
    } else if (contenu == "link") {
        const QString cible = dossier.filePath(QStringLiteral("secret-cible"));
        QVERIFY(ecrire(cible, "s3cret\n"));
        QFile::setPermissions(cible, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(QFile::link(cible, chemin));
    } else if (contenu != "missing") {
        QVERIFY(ecrire(chemin, contenu));
    }
    if (contenu != "link" && contenu != "missing")
        QCOMPARE(::chmod(QFile::encodeName(chemin).constData(), mode_t(mode)), 0);
    QString lu;
    const Resultat resultat = Secrets::lireFichier(chemin, &lu);
    QCOMPARE(resultat.estReussi(), !secret.isEmpty());
    QCOMPARE(lu, secret);
    if (!resultat)
        QVERIFY(resultat.getMessage().contains(QFileInfo(chemin).fileName()));
}

void TestPublication::trousseau()
{
    // Run by CTest inside a session bus of its own with an unlocked keyring.
    if (qEnvironmentVariableIsEmpty("TINSELBOX_TROUSSEAU_ESSAI"))
        QSKIP("needs a keyring of its own");
    const QString cle = QStringLiteral("sftp://anne@127.0.0.1/~/essai");
    QString lu;
    bool absent = false;
    QVERIFY(Secrets::effacerTrousseau(cle));
    QVERIFY(Secrets::lireTrousseau(cle, &lu, &absent));
    QVERIFY(absent);
    QVERIFY(Secrets::ecrireTrousseau(cle, QStringLiteral("pässwörd")));
    QVERIFY(Secrets::lireTrousseau(cle, &lu, &absent));
    QVERIFY(!absent);
    QCOMPARE(lu, QStringLiteral("pässwörd"));
    QVERIFY(Secrets::effacerTrousseau(cle));
}

void TestPublication::tacheMatinale_data()
{
    QTest::addColumn<QString>("projet");
    QTest::addColumn<QString>("fuseau");
    QTest::addColumn<QString>("crontab");

    // The crontab line is in the machine's zone, UTC here, on 7 December.
    QTest::newRow("zone") << "/home/anne/noel.xml"
                          << "Europe/Paris"
                          << "5 23 * * * 'BIN' --publish --quiet '/home/anne/noel.xml'";
    QTest::newRow("machine's zone") << "/home/anne/noel.xml"
                                    << ""
                                    << "5 0 * * * 'BIN' --publish --quiet '/home/anne/noel.xml'";
    QTest::newRow("west of it") << "/home/anne/noel.xml"
                                << "America/New_York"
                                << "5 5 * * * 'BIN' --publish --quiet '/home/anne/noel.xml'";
    QTest::newRow("quotes, percent, dollar")
        << "/home/anne/No\"ël 50% $HOME 'x'.xml"
        << "Europe/Paris"
        << "5 23 * * * 'BIN' --publish --quiet '/home/anne/No\"ël 50\\% $HOME '\\''x'\\''.xml'";
}

void TestPublication::tacheMatinale()
{
    QFETCH(QString, projet);
    QFETCH(QString, fuseau);
    QFETCH(QString, crontab);

    const QString programme = QStringLiteral(BINAIRE_TINSELBOX);
    const QByteArray tz = qgetenv("TZ");
    qputenv("TZ", "UTC");
    const QString ligne = TacheMatinale::ligneCrontab(programme, projet, fuseau, QDate(2026, 12, 7));
    qputenv("TZ", tz);
    QCOMPARE(ligne, QString(crontab).replace(QLatin1String("BIN"), programme));

    // The units as systemd reads them, without running it.
    const QString analyse = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
    if (analyse.isEmpty())
        QSKIP("no systemd-analyze");
    const QString unites = dossier.filePath(QStringLiteral("unites-")
        + QString::fromLatin1(QTest::currentDataTag())
              .remove(QLatin1Char(' '))
              .remove(QLatin1Char(','))
              .remove(QLatin1Char('\'')));
    QVERIFY(QDir().mkpath(unites));
    const QString nom = TacheMatinale::nomUnite(projet);
    QVERIFY(nom.startsWith(QLatin1String("tinselbox-publish-")));
    QVERIFY(ecrire(unites + QLatin1Char('/') + nom + QStringLiteral(".service"),
        TacheMatinale::service(programme, projet)));
    const QByteArray minuteur = TacheMatinale::minuteur(projet, fuseau);
    QVERIFY(minuteur.contains("Persistent=true"));
    QVERIFY(ecrire(unites + QLatin1Char('/') + nom + QStringLiteral(".timer"), minuteur));
    QProcess verification;
    verification.setProcessChannelMode(QProcess::MergedChannels);
    verification.start(analyse,
        {QStringLiteral("verify"), QStringLiteral("--man=no"),
            unites + QLatin1Char('/') + nom + QStringLiteral(".timer")});
    QVERIFY(verification.waitForFinished(30000));
    const QString sortie = QString::fromLocal8Bit(verification.readAll());
    QVERIFY2(verification.exitCode() == 0 && sortie.trimmed().isEmpty(), qPrintable(sortie));
}

void TestPublication::publier_data()
{
    QTest::addColumn<int>("protocole");
    QTest::newRow("sftp") << int(CiblePublication::SFTP);
    QTest::newRow("ftps") << int(CiblePublication::FTPS);
    QTest::newRow("davs") << int(CiblePublication::DAVS);
    QTest::newRow("s3") << int(CiblePublication::S3);
}

void TestPublication::publier()
{
    QFETCH(int, protocole);
    const auto sorte = CiblePublication::Protocole(protocole);
    const QString racine = dossier.filePath(QString::fromLatin1(QTest::currentDataTag()));
    ServeurEssai serveur(sorte, racine);
    if (!serveur.manque().isEmpty())
        QSKIP(qPrintable(serveur.manque()));
    QString erreur;
    QVERIFY2(serveur.preparer(&erreur) && serveur.demarrer(&erreur), qPrintable(erreur));
    const CiblePublication cible = CiblePublication::lire(serveur.adresse(), &erreur);
    QVERIFY2(cible.estValide(), qPrintable(erreur));

    TransfertCurl::Reglages reglages;
    reglages.secret = serveur.secret();
    reglages.fichierCa = serveur.fichierCa();
    reglages.repertoireSsh = serveur.repertoireSsh();
    reglages.fichierHotesConnus = racine + QStringLiteral("/hotes-connus");
    reglages.attenteMs = 20;
    Publieur::Bilan bilan;
    const QString site = racine + QStringLiteral("/site");
    generer(site, Qt::red, false);
    auto publier = [&](TransfertCurl::Reglages const &r, Publieur::Suivi const &suivi = Publieur::Suivi()) {
        Publieur publieur(cible, r);
        const Resultat resultat = publieur.publier(site, false, false, &bilan, suivi);
        return resultat;
    };
    auto publie = [&] {
        QMap<QString, QByteArray> attendu = arborescence(site);
        QMap<QString, QByteArray> present = serveur.contenu();
        present.remove(ListeSite::NOM_FICHIER);
        return present.keys() == attendu.keys() && present == attendu;
    };

    if (sorte == CiblePublication::SFTP) {
        // An unknown host key is refused with its fingerprint, then accepted and remembered.
        Resultat refus = publier(reglages);
        Publieur essai(cible, reglages);
        QVERIFY(!essai.publier(site, true, false, &bilan));
        QVERIFY(essai.getEmpreinteInconnue().startsWith(QLatin1String("SHA256:")));
        QVERIFY2(refus.getMessage().contains(essai.getEmpreinteInconnue()), qPrintable(refus.getMessage()));
        reglages.empreinteAcceptee = essai.getEmpreinteInconnue();
    } else {
        // A certificate no authority vouches for is refused.
        TransfertCurl::Reglages sansCa = reglages;
        sansCa.fichierCa.clear();
        const Resultat refus = publier(sansCa);
        // (ftp-srv often breaks off a handshake it is about to lose.)
        QVERIFY2(refus.getMessage().contains(QLatin1String("certificate"))
                || refus.getMessage().contains(QLatin1String("secure connection")),
            qPrintable(refus.getMessage()));
        QVERIFY(serveur.contenu().isEmpty());
    }

    // A wrong password (for S3, an access key the server does not know) says so.
    {
        TransfertCurl::Reglages faux = reglages;
        faux.secret = QStringLiteral("wrong");
        faux.repertoireSsh = racine + QStringLiteral("/sans-cle");
        CiblePublication autre = sorte == CiblePublication::S3
            ? CiblePublication::lire(
                serveur.adresse().replace(QLatin1String("S3RVER@"), QLatin1String("INCONNUE@")))
            : cible;
        Publieur publieur(autre, faux);
        const Resultat refus = publieur.publier(site, false, false, &bilan);
        QVERIFY2(
            refus.getMessage().contains(QLatin1String("refused the login")), qPrintable(refus.getMessage()));
    }

    // First publish, then a second one that sends nothing.
    Resultat resultat = publier(reglages);
    QVERIFY2(resultat, qPrintable(resultat.getMessage()));
    QVERIFY(publie());
    QVERIFY(bilan.envoyes > 5);
    const QMap<QString, QByteArray> premier = serveur.contenu();
    // Generating the same calendar again gives the same bytes, so nothing is sent.
    generer(site, Qt::red, false);
    resultat = publier(reglages);
    QVERIFY2(resultat, qPrintable(resultat.getMessage()));
    QCOMPARE(bilan.envoyes, 0);
    QCOMPARE(serveur.contenu(), premier);

    // One day changed: only its picture and the script lines that name it are sent.
    generer(site, Qt::blue, false);
    QStringList envoyes;
    Publieur::Suivi suivi;
    suivi.fichier = [&](QString const &chemin, qint64 taille) {
        if (taille >= 0)
            envoyes << chemin;
    };
    resultat = publier(reglages, suivi);
    QVERIFY2(resultat, qPrintable(resultat.getMessage()));
    QVERIFY(publie());
    QCOMPARE(envoyes.filter(QRegularExpression(QStringLiteral("^data/"))).size(), 1);
    QVERIFY2(envoyes.size() <= 3, qPrintable(envoyes.join(QLatin1Char(' '))));

    // One day emptied: its file goes, a file of someone else's beside the site stays.
    QVERIFY(serveur.deposerEtranger(QStringLiteral("famille.txt")));
    generer(site, Qt::blue, true);
    resultat = publier(reglages);
    QVERIFY2(resultat, qPrintable(resultat.getMessage()));
    QCOMPARE(bilan.supprimes, 1);
    QMap<QString, QByteArray> present = serveur.contenu();
    QVERIFY(present.take(QStringLiteral("famille.txt")).size() > 0);
    present.remove(ListeSite::NOM_FICHIER);
    QCOMPARE(present, arborescence(site));

    // The server stops in the middle of a publish: the page there is still the old one,
    // whole, and the next publish completes.
    const QByteArray anciennePage = serveur.contenu().value(QStringLiteral("index.html"));
    generer(site, Qt::green, false);
    int fichiers = 0;
    suivi.fichier = [&](QString const &, qint64) {
        if (++fichiers == 1)
            serveur.arreter();
    };
    resultat = publier(reglages, suivi);
    QVERIFY(!resultat);
    QVERIFY2(resultat.getMessage().contains(QLatin1String("Cannot")), qPrintable(resultat.getMessage()));
    QCOMPARE(serveur.contenu().value(QStringLiteral("index.html")), anciennePage);
    QVERIFY2(serveur.demarrer(&erreur), qPrintable(erreur));
    // A visitor meanwhile gets a page that works. A day's file keeps its name from one
    // publish to the next: day 2 may already show its new picture.
    QVERIFY2(ouvrirPage(serveur.page(), 2, {Qt::blue, Qt::green}, &erreur), qPrintable(erreur));
    resultat = publier(reglages);
    QVERIFY2(resultat, qPrintable(resultat.getMessage()));
    present = serveur.contenu();
    QVERIFY(present.take(QStringLiteral("famille.txt")).size() > 0);
    present.remove(ListeSite::NOM_FICHIER);
    QCOMPARE(present, arborescence(site));
    QVERIFY2(ouvrirPage(serveur.page(), 2, {Qt::green}, &erreur), qPrintable(erreur));

    // The command line: a dry run of a calendar whose day 1 changed, then its publish.
    {
        Calendrier calendrier(QStringLiteral("Famille"));
        const QString image = dossier.filePath(QStringLiteral("medias/ligne-")
            + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"));
        QVERIFY(ecrirePng(image, Qt::yellow, QSize(32, 32)));
        remplir(calendrier, {QStringLiteral("1:1:") + image, QStringLiteral("5:4:Merry Christmas")});
        OptionsCalendrier options = calendrier.getOptions();
        options.publication = serveur.adresse();
        calendrier.setOptions(options);
        const QString projet = racine + QStringLiteral("/famille.xml");
        QVERIFY(FichierProjet::enregistrer(calendrier, projet));
        const QString secret = racine + QStringLiteral("/secret");
        QVERIFY(ecrire(secret, serveur.secret().toUtf8() + '\n'));
        QVERIFY(QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner));
        // The user's SSH key and the host key accepted earlier, in a home of the test's own.
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("HOME"), racine);
        environnement.insert(QStringLiteral("XDG_DATA_HOME"), racine + QStringLiteral("/donnees"));
        environnement.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        QDir(racine).rename(QStringLiteral("ssh"), QStringLiteral(".ssh"));
        QStringList arguments{
            QStringLiteral("--publish"), projet, QStringLiteral("--ca-file"), serveur.fichierCa()};
        if (!serveur.secret().isEmpty())
            arguments << QStringLiteral("--secret-file") << secret;
        if (sorte == CiblePublication::SFTP)
            arguments << QStringLiteral("--accept-host-key") << reglages.empreinteAcceptee;
        QProcess programme;
        programme.setProcessEnvironment(environnement);
        programme.start(
            QStringLiteral(BINAIRE_TINSELBOX), arguments + QStringList{QStringLiteral("--dry-run")});
        QVERIFY(programme.waitForFinished(60000));
        const QString simulation = QString::fromUtf8(programme.readAllStandardOutput());
        QVERIFY2(programme.exitCode() == 0, qPrintable(QString::fromUtf8(programme.readAllStandardError())));
        QVERIFY2(simulation.contains(QLatin1String("would delete data/")), qPrintable(simulation));
        programme.start(QStringLiteral(BINAIRE_TINSELBOX), arguments);
        QVERIFY(programme.waitForFinished(60000));
        const QString erreurs = QString::fromUtf8(programme.readAllStandardError());
        QVERIFY2(programme.exitCode() == 0, qPrintable(erreurs));
        QVERIFY2(erreurs.contains(QLatin1String("Sent scripts/calendrier.js")), qPrintable(erreurs));
        QVERIFY(
            QString::fromUtf8(programme.readAllStandardOutput()).startsWith(QLatin1String("Published to")));
        QVERIFY(!erreurs.contains(serveur.secret().isEmpty() ? QStringLiteral("\x01") : serveur.secret()));
        QVERIFY2(ouvrirPage(serveur.page(), 1, {Qt::yellow}, &erreur), qPrintable(erreur));
        // Published again unchanged: nothing is sent.
        programme.start(QStringLiteral(BINAIRE_TINSELBOX), arguments);
        QVERIFY(programme.waitForFinished(60000));
        QVERIFY2(programme.exitCode() == 0 && !programme.readAllStandardError().contains("Sent "),
            "the second publish sent files");
        QDir(racine).rename(QStringLiteral(".ssh"), QStringLiteral("ssh"));
    }

    if (sorte == CiblePublication::SFTP) {
        // A host key that changed is refused as a possible attack.
        serveur.arreter();
        QVERIFY2(serveur.preparer(&erreur, true) && serveur.demarrer(&erreur), qPrintable(erreur));
        reglages.empreinteAcceptee.clear();
        resultat = publier(reglages);
        QVERIFY2(resultat.getMessage().contains(QLatin1String("attack")), qPrintable(resultat.getMessage()));
    }
}

void TestPublication::publierPrive()
{
    // The command line publishes a private calendar with its password from a file: the site
    // reaches the server encrypted, and the password is nowhere, not even in a process's
    // arguments while it runs.
    const QString racine = dossier.filePath(QStringLiteral("prive"));
    ServeurEssai serveur(CiblePublication::DAVS, racine);
    if (!serveur.manque().isEmpty())
        QSKIP(qPrintable(serveur.manque()));
    QString erreur;
    QVERIFY2(demarrerChezSoi(serveur, racine, &erreur), qPrintable(erreur));

    const QByteArray motDePasse = "Le renne boit du chocolat";
    const QByteArray message = "The presents hide in the attic";
    const QString image = racine + QStringLiteral("/bruit.png");
    QImage bruit(96, 96, QImage::Format_RGB32);
    QRandomGenerator hasard(11);
    for (int y = 0; y < bruit.height(); ++y)
        for (int x = 0; x < bruit.width(); ++x)
            bruit.setPixel(x, y, hasard.generate());
    QVERIFY(bruit.save(image, "PNG"));
    Calendrier calendrier(QStringLiteral("Famille"));
    remplir(
        calendrier, {QStringLiteral("1:1:") + image, QStringLiteral("5:4:") + QString::fromUtf8(message)});
    OptionsCalendrier options = calendrier.getOptions();
    options.publication = serveur.adresse();
    options.originaux = true;
    options.prive = true;
    options.cle = ParametresCle::nouveaux().texte();
    calendrier.setOptions(options);
    const QString projet = racine + QStringLiteral("/famille.xml");
    QVERIFY(FichierProjet::enregistrer(calendrier, projet));
    const QString fichierMot = racine + QStringLiteral("/mot");
    QVERIFY(ecrire(fichierMot, motDePasse + '\n'));
    QVERIFY(QFile::setPermissions(fichierMot, QFile::ReadOwner | QFile::WriteOwner));

    QProcess programme;
    programme.start(QStringLiteral(BINAIRE_TINSELBOX),
        {QStringLiteral("--publish"), projet, QStringLiteral("--ca-file"), serveur.fichierCa(),
            QStringLiteral("--secret-file"), racine + QStringLiteral("/secret"),
            QStringLiteral("--password-file"), fichierMot});
    // Every process's arguments, looked at while the publish runs.
    int regards = 0;
    while (!programme.waitForFinished(20)) {
        for (const QString &nom : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile arguments(QStringLiteral("/proc/%1/cmdline").arg(nom));
            if (arguments.open(QIODevice::ReadOnly))
                QVERIFY2(!arguments.readAll().contains(motDePasse), qPrintable(nom));
        }
        ++regards;
        QVERIFY(regards < 3000);
    }
    const QByteArray journal = programme.readAllStandardOutput() + programme.readAllStandardError();
    QVERIFY2(programme.exitCode() == 0, journal.constData());
    QVERIFY(!journal.contains(motDePasse));

    const QMap<QString, QByteArray> publie = serveur.contenu();
    QVERIFY(publie.contains(QStringLiteral("scripts/verrou.js")));
    QCOMPARE(publie.keys().filter(QRegularExpression(QStringLiteral("^data/[0-9a-f]{32}\\.js$"))).size(), 2);
    // Any run of 95 bytes of the picture holds one of these windows.
    const QByteArray source = lire(image);
    for (auto it = publie.cbegin(); it != publie.cend(); ++it) {
        QVERIFY2(!it.value().contains(motDePasse) && !it.value().contains(message), qPrintable(it.key()));
        for (int i = 0; i + 64 <= source.size(); i += 32)
            QVERIFY2(!it.value().contains(source.mid(i, 64)), qPrintable(it.key()));
    }
}

void TestPublication::publierVerrou()
{
    // A locked calendar published from the command line on the morning of December 5, then
    // of the 6th: the second publish sends the lock's script and the site's list, nothing else,
    // and the key the site then holds opens day 6 and leads back to the 5th's.
    const QString racine = dossier.filePath(QStringLiteral("verrou"));
    ServeurEssai serveur(CiblePublication::DAVS, racine);
    if (!serveur.manque().isEmpty())
        QSKIP(qPrintable(serveur.manque()));
    QString erreur;
    QVERIFY2(demarrerChezSoi(serveur, racine, &erreur), qPrintable(erreur));
    Calendrier calendrier(QStringLiteral("Famille"));
    remplir(calendrier,
        {QStringLiteral("1:4:Hello"), QStringLiteral("5:4:Skates"), QStringLiteral("6:4:Snow tomorrow")});
    OptionsCalendrier options = calendrier.getOptions();
    options.publication = serveur.adresse();
    options.mois = 12;
    options.fuseau = QStringLiteral("Europe/Paris");
    options.verrou = true;
    calendrier.setOptions(options);
    const QString projet = racine + QStringLiteral("/famille.xml");
    QVERIFY(FichierProjet::enregistrer(calendrier, projet));

    // The files each morning's publish sent, as it says them.
    QMap<int, QStringList> envoyes;
    QMap<int, QMap<QString, QByteArray>> sites;
    for (const int jour : {5, 6}) {
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("TINSELBOX_MAINTENANT"),
            QStringLiteral("2026-12-%1T06:30:00Z").arg(jour, 2, 10, QLatin1Char('0')));
        QProcess programme;
        programme.setProcessEnvironment(environnement);
        programme.start(QStringLiteral(BINAIRE_TINSELBOX),
            {QStringLiteral("--publish"), projet, QStringLiteral("--ca-file"), serveur.fichierCa(),
                QStringLiteral("--secret-file"), racine + QStringLiteral("/secret")});
        QVERIFY(programme.waitForFinished(60000));
        const QString journal = QString::fromUtf8(programme.readAllStandardError());
        QVERIFY2(programme.exitCode() == 0, qPrintable(journal));
        for (const QString &ligne : journal.split(QLatin1Char('\n'))) {
            if (ligne.startsWith(QLatin1String("Sent ")) || ligne.startsWith(QLatin1String("Deleted ")))
                envoyes[jour] << ligne.section(QLatin1Char(' '), 0, 1);
        }
        sites[jour] = serveur.contenu();
    }
    QCOMPARE(envoyes.value(6), QStringList{QStringLiteral("Sent scripts/verrou.js")});
    QStringList changes;
    for (const QString &nom : sites.value(5).keys() + sites.value(6).keys()) {
        if (sites.value(5).value(nom) != sites.value(6).value(nom) && !changes.contains(nom))
            changes << nom;
    }
    changes.sort();
    QCOMPARE(changes, (QStringList{ListeSite::NOM_FICHIER, QStringLiteral("scripts/verrou.js")}));

    int jour5 = 0;
    int jour6 = 0;
    const QByteArray cle5 = cleDuSite(sites.value(5), &jour5);
    const QByteArray cle6 = cleDuSite(sites.value(6), &jour6);
    QCOMPARE(jour5, 5);
    QCOMPARE(jour6, 6);
    QCOMPARE(cle6.size(), 32);
    QCOMPARE(QCryptographicHash::hash(cle6, QCryptographicHash::Sha256), cle5);
    QVERIFY(ouvrirJour(sites.value(6), cle6, 6).contains("Snow tomorrow"));
    QVERIFY(ouvrirJour(sites.value(6), cle5, 5).contains("Skates"));
}

void TestPublication::fenetre_data()
{
    publier_data();
}

void TestPublication::fenetre()
{
    QFETCH(int, protocole);
    const auto sorte = CiblePublication::Protocole(protocole);
    const QString racine =
        dossier.filePath(QStringLiteral("fenetre-") + QString::fromLatin1(QTest::currentDataTag()));
    ServeurEssai serveur(sorte, racine);
    if (!serveur.manque().isEmpty())
        QSKIP(qPrintable(serveur.manque()));
    QString erreur;
    // A home of the test's own, with the user's SSH key; no keyring to reach.
    const QString maison = racine + QStringLiteral("/maison");
    QVERIFY(QDir().mkpath(maison + QStringLiteral("/.ssh")));
    QVERIFY2(demarrerChezSoi(serveur, maison, &erreur), qPrintable(erreur));
    if (sorte == CiblePublication::SFTP) {
        for (const QString &nom : {QStringLiteral("id_ed25519"), QStringLiteral("id_ed25519.pub")})
            QVERIFY(QFile::copy(
                serveur.repertoireSsh() + QLatin1Char('/') + nom, maison + QStringLiteral("/.ssh/") + nom));
    }

    auto *calendrier = new Calendrier(QStringLiteral("Famille"));
    QStringList jours{QStringLiteral("5:4:Merry Christmas")};
    for (int jour = 1; jour <= 3; ++jour) {
        const QString image = racine + QStringLiteral("/jour%1.png").arg(jour);
        QVERIFY(ecrirePng(
            image, jour == 2 ? QColor(Qt::red) : QColor::fromHsv(jour * 90, 200, 200), QSize(64, 48)));
        jours << QStringLiteral("%1:1:%2").arg(jour).arg(image);
    }
    remplir(*calendrier, jours);
    FenetrePrincipale fenetre;
    fenetre.afficherCalendrier(calendrier);
    const QString publique = QStringLiteral("https://calendrier.example.org/famille/");

    // The dialogs the test answers as the user would; message boxes are answered from a queue.
    QString adresseMontree;
    QTimer repondeur;
    connect(&repondeur, &QTimer::timeout, [&] {
        QWidget *modale = QApplication::activeModalWidget();
        if (modale == nullptr || !modale->isVisible() || modale->property("repondue").toBool())
            return;
        const QString nom = modale->objectName();
        if (nom == QLatin1String("FenetreOptions")) {
            modale->findChild<QLineEdit *>(QStringLiteral("champ_publication"))->setText(serveur.adresse());
            modale->findChild<QLineEdit *>(QStringLiteral("champ_adresse"))->setText(publique);
            modale->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        } else if (nom == QLatin1String("fenetre_secret")) {
            modale->findChild<QLineEdit *>(QStringLiteral("champ_secret"))->setText(serveur.secret());
            QTimer::singleShot(0, qobject_cast<QDialog *>(modale), &QDialog::accept);
        } else if (nom == QLatin1String("FenetrePartage")) {
            adresseMontree = modale->findChild<QLineEdit *>(QStringLiteral("champ_adresse"))->text();
            qobject_cast<QDialog *>(modale)->reject();
        } else {
            return;
        }
        modale->setProperty("repondue", true);
    });
    repondeur.start(10);

    // Options, Publishing: the target and the public address, one step of the history.
    fenetre.findChild<QPushButton *>(QStringLiteral("bouton_options"))->click();
    QCOMPARE(calendrier->getOptions().publication, serveur.adresse());
    QCOMPARE(calendrier->getOptions().adresse, publique);
    fenetre.findChild<QAction *>(QStringLiteral("action_annuler"))->trigger();
    QVERIFY(calendrier->getOptions().adresse.isEmpty() && calendrier->getOptions().publication.isEmpty());
    fenetre.findChild<QAction *>(QStringLiteral("action_retablir"))->trigger();
    QCOMPARE(calendrier->getOptions().adresse, publique);

    auto publierParLaFenetre = [&](QList<QMessageBox::StandardButton> const &reponses) {
        BoiteMessage::setSilencieux(true);
        for (const QMessageBox::StandardButton reponse : reponses)
            BoiteMessage::prevoirReponse(reponse);
        fenetre.findChild<QAction *>(QStringLiteral("action_publier"))->trigger();
        QStringList boites;
        for (const BoiteMessage::Montree &boite : BoiteMessage::prendreMontrees())
            boites << boite.texte;
        BoiteMessage::reinitialiser();
        BoiteMessage::setSilencieux(false);
        return boites;
    };
    // The keyring's failure is shown; for SFTP, Yes to the unknown host key shown with its
    // fingerprint; then Share in the success box, which shows the public address.
    QList<QMessageBox::StandardButton> reponses{QMessageBox::Ok};
    if (sorte == CiblePublication::SFTP)
        reponses << QMessageBox::Yes;
    QStringList boites = publierParLaFenetre(reponses << QMessageBox::Apply);
    const QString resume = boites.join(QLatin1Char('|'));
    QVERIFY2(boites.size() == reponses.size() && boites.first().contains(QLatin1String("keyring")),
        qPrintable(resume));
    if (sorte == CiblePublication::SFTP)
        QVERIFY2(boites.at(1).contains(QLatin1String("SHA256:")), qPrintable(resume));
    QVERIFY2(boites.last().startsWith(QLatin1String("The calendar is published"))
            && boites.last().contains(publique),
        qPrintable(resume));
    QCOMPARE(adresseMontree, publique);
    // The link previews of the published page name it too.
    QVERIFY(serveur.contenu().value(QStringLiteral("index.html")).contains("content=\"" + publique.toUtf8()));
    QVERIFY2(ouvrirPage(serveur.page(), 2, {Qt::red}, &erreur), qPrintable(erreur));

    // Published again unchanged: nothing is sent, and no question about the host.
    const QMap<QString, QByteArray> premier = serveur.contenu();
    boites = publierParLaFenetre({QMessageBox::Ok, QMessageBox::Ok});
    QVERIFY2(boites.size() == 2 && boites.last().startsWith(QLatin1String("The calendar is published: 0 ")),
        qPrintable(boites.join(QLatin1Char('|'))));
    QCOMPARE(serveur.contenu(), premier);
    repondeur.stop();

    // Without systemd, "Publish every morning" shows the crontab line and stays off.
    if (sorte != CiblePublication::SFTP || TacheMatinale::systemdDisponible())
        return;
    fenetre.setUrlCalendrier(racine + QStringLiteral("/famille.xml"));
    BoiteMessage::setSilencieux(true);
    QAction *chaqueMatin = fenetre.findChild<QAction *>(QStringLiteral("action_publier_matin"));
    chaqueMatin->trigger();
    const QList<BoiteMessage::Montree> montrees = BoiteMessage::prendreMontrees();
    BoiteMessage::setSilencieux(false);
    QCOMPARE(montrees.size(), 1);
    QVERIFY2(montrees.first().texte.contains(QStringLiteral(" * * * '"))
            && montrees.first().texte.contains(QLatin1String("famille.xml")),
        qPrintable(montrees.first().texte));
    QVERIFY(!chaqueMatin->isChecked());
}

void TestPublication::fenetrePrive()
{
    // A private calendar whose project file has no key parameters (written by hand),
    // published from the window: its password is asked, its site reaches the server
    // encrypted, and the success box tells of the new key.
    const QString racine = dossier.filePath(QStringLiteral("fenetre-prive"));
    ServeurEssai serveur(CiblePublication::DAVS, racine);
    if (!serveur.manque().isEmpty())
        QSKIP(qPrintable(serveur.manque()));
    QString erreur;
    QVERIFY2(demarrerChezSoi(serveur, racine, &erreur), qPrintable(erreur));

    auto *calendrier = new Calendrier(QStringLiteral("Famille"));
    remplir(*calendrier, {QStringLiteral("5:4:Merry Christmas")});
    OptionsCalendrier options = calendrier->getOptions();
    options.publication = serveur.adresse();
    options.prive = true;
    calendrier->setOptions(options);
    FenetrePrincipale fenetre;
    fenetre.afficherCalendrier(calendrier);

    QTimer repondeur;
    connect(&repondeur, &QTimer::timeout, [&] {
        QWidget *modale = QApplication::activeModalWidget();
        if (modale == nullptr || !modale->isVisible() || modale->property("repondue").toBool())
            return;
        if (modale->objectName() == QLatin1String("fenetre_secret"))
            modale->findChild<QLineEdit *>(QStringLiteral("champ_secret"))->setText(serveur.secret());
        else if (auto *motDePasse = qobject_cast<QInputDialog *>(modale))
            motDePasse->setTextValue(QStringLiteral("sapin"));
        else
            return;
        modale->setProperty("repondue", true);
        QTimer::singleShot(0, qobject_cast<QDialog *>(modale), &QDialog::accept);
    });
    repondeur.start(10);
    BoiteMessage::setSilencieux(true);
    // The keyring's failure, then the success box.
    BoiteMessage::prevoirReponse(QMessageBox::Ok);
    BoiteMessage::prevoirReponse(QMessageBox::Ok);
    fenetre.findChild<QAction *>(QStringLiteral("action_publier"))->trigger();
    QStringList boites;
    for (const BoiteMessage::Montree &boite : BoiteMessage::prendreMontrees())
        boites << boite.texte;
    BoiteMessage::reinitialiser();
    BoiteMessage::setSilencieux(false);
    repondeur.stop();
    QVERIFY2(boites.size() == 2 && boites.last().startsWith(QLatin1String("The calendar is published"))
            && boites.last().contains(QLatin1String("this site gets a new key")),
        qPrintable(boites.join(QLatin1Char('|'))));
    const QMap<QString, QByteArray> publie = serveur.contenu();
    QVERIFY(publie.contains(QStringLiteral("scripts/verrou.js")));
    for (auto it = publie.cbegin(); it != publie.cend(); ++it)
        QVERIFY2(!it.value().contains("Merry Christmas"), qPrintable(it.key()));
}

QTEST_MAIN(TestPublication)
#include "tst_publication.moc"
