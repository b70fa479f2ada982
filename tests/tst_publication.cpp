#include "calendriers.h"
#include "fichiers.h"
#include "imagepng.h"
#include "serveuressai.h"

#include "gestionnairefichiers.h"
#include "publication/ciblepublication.h"
#include "publication/listesite.h"
#include "publication/planpublication.h"
#include "publication/publieur.h"

#include <QTemporaryDir>
#include <QtTest>

class TestPublication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lireAdresse_data();
    void lireAdresse();
    void planifier_data();
    void planifier();
    void publier_data();
    void publier();

private:
    /// Generates into `site` a calendar of four pictures; `couleurDuJour2` changes day 2's
    /// and `sansJour3` leaves day 3 out.
    void generer(QString const &site, QColor couleurDuJour2, bool sansJour3);

    QTemporaryDir dossier;
};

void TestPublication::initTestCase()
{
    QVERIFY(dossier.isValid());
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
    const bool etranger = serveur.deposerEtranger(QStringLiteral("famille.txt"));
    generer(site, Qt::blue, true);
    resultat = publier(reglages);
    QVERIFY2(resultat, qPrintable(resultat.getMessage()));
    QCOMPARE(bilan.supprimes, 1);
    QMap<QString, QByteArray> present = serveur.contenu();
    if (etranger)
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
    resultat = publier(reglages);
    QVERIFY2(resultat, qPrintable(resultat.getMessage()));
    QVERIFY(publie() || etranger);
    present = serveur.contenu();
    present.remove(QStringLiteral("famille.txt"));
    present.remove(ListeSite::NOM_FICHIER);
    QCOMPARE(present, arborescence(site));

    if (sorte == CiblePublication::SFTP) {
        // A host key that changed is refused as a possible attack.
        serveur.arreter();
        QVERIFY2(serveur.preparer(&erreur, true) && serveur.demarrer(&erreur), qPrintable(erreur));
        reglages.empreinteAcceptee.clear();
        resultat = publier(reglages);
        QVERIFY2(resultat.getMessage().contains(QLatin1String("attack")), qPrintable(resultat.getMessage()));
    }
}

QTEST_MAIN(TestPublication)
#include "tst_publication.moc"
