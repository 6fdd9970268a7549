#include "zones/qt/FProprietesRadio.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dossier/ParamLangues.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "platform/qt/QtPlatform.h"
#include "zones/StrBoutonRadio.h"
#include "zones/TextesS6.h"

namespace tx = textes::zones::s6;

namespace {

// The dossier's languages in their order, each with its place among those of its kind.
struct Langue {
    std::string Code;
    bool Standard;
    int Rang;
};

std::vector<Langue> Langues()
{
    std::vector<Langue> r;
    int standard = 0, autre = 0;
    if (ParamLangues)
        for (const auto& l : ParamLangues->Langues)
            if (l) {
                const bool s = TParamLangues::EstLangueStandard(l->Code);
                r.push_back({l->Code, s, s ? standard++ : autre++});
            }
    return r;
}

QString Cellule(const QTableWidget* t, int ligne, int colonne)
{
    const QTableWidgetItem* i = t->item(ligne, colonne);
    return i ? i->text() : QString();
}

std::string TexteBoutons(const TStrBoutonRadio& g)
{
    if (g.Boutons.empty())
        return std::string(tx::AucunRadio);
    std::string t(tx::FmtRadiosParametres);
    t.replace(t.find("%d"), 2, std::to_string(g.Boutons.size()));
    return t;
}

bool EditeProprietesRadio(TAppelEditeur& a)
{
    TStrBoutonRadio* g = a.Ligne.BoutonsRadio;
    if (!g)
        return false;
    TFenProprietesRadio dialogue(static_cast<QWidget*>(a.Fenetre), g);
    if (dialogue.exec() != plat::TDialogueBase::ResultatOk)
        return false;
    a.Valeur = TexteBoutons(*g);
    return true;
}

} // namespace

TFenProprietesRadio::TFenProprietesRadio(QWidget* proprietaire, TStrBoutonRadio* groupe)
    : plat::TDialogueBase(proprietaire), groupe_(groupe)
{
    setWindowTitle(plat::VersQString(tx::ParametrageRadios));
    const std::vector<Langue> langues = Langues();
    lstBoutons = new QTableWidget(0, 1 + static_cast<int>(langues.size()), this);
    QStringList titres {QStringLiteral("Code")};
    for (const Langue& l : langues)
        titres << plat::VersQString(l.Code);
    lstBoutons->setHorizontalHeaderLabels(titres);
    lstBoutons->horizontalHeader()->setStretchLastSection(true);
    lstBoutons->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstBoutons->setSelectionMode(QAbstractItemView::SingleSelection);
    if (groupe_)
        for (const auto& b : groupe_->Boutons) {
            if (!b)
                continue;
            const int ligne = lstBoutons->rowCount();
            lstBoutons->insertRow(ligne);
            lstBoutons->setItem(ligne, 0, new QTableWidgetItem(plat::VersQString(b->Code)));
            for (size_t c = 0; c < langues.size(); ++c) {
                const Langue& l = langues[c];
                const std::string* t = l.Standard ? b->Textes->DonneChaine(l.Rang) : b->TextesUTF8->DonneChaine(l.Rang);
                const QString texte = !t ? QString() : l.Standard ? plat::VersQString(*t) : QString::fromStdString(*t);
                lstBoutons->setItem(ligne, static_cast<int>(c) + 1, new QTableWidgetItem(texte));
            }
        }

    btnAjouter = new QPushButton(QStringLiteral("Ajouter"), this);
    btnSupprimer = new QPushButton(QStringLiteral("Supprimer"), this);
    btnMonter = new QPushButton(QStringLiteral("Monter"), this);
    btnDescendre = new QPushButton(QStringLiteral("Descendre"), this);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    auto* boutons = new QHBoxLayout;
    for (QPushButton* b : {btnAjouter, btnSupprimer, btnMonter, btnDescendre})
        boutons->addWidget(b);
    boutons->addStretch();
    boutons->addWidget(btnOK);
    boutons->addWidget(btnAnnuler);
    auto* page = new QVBoxLayout(this);
    page->addWidget(lstBoutons);
    page->addLayout(boutons);
    resize(520, 320);

    connect(btnAjouter, &QPushButton::clicked, this, [this] {
        const int ligne = lstBoutons->rowCount();
        lstBoutons->insertRow(ligne);
        lstBoutons->setCurrentCell(ligne, 0);
    });
    connect(btnSupprimer, &QPushButton::clicked, this, [this] {
        if (lstBoutons->currentRow() >= 0)
            lstBoutons->removeRow(lstBoutons->currentRow());
    });
    connect(btnMonter, &QPushButton::clicked, this, [this] { Deplace(-1); });
    connect(btnDescendre, &QPushButton::clicked, this, [this] { Deplace(1); });
    connect(btnOK, &QPushButton::clicked, this, &TFenProprietesRadio::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenProprietesRadio::reject);
}

void TFenProprietesRadio::Deplace(int sens)
{
    const int de = lstBoutons->currentRow();
    const int vers = de + sens;
    if (de < 0 || vers < 0 || vers >= lstBoutons->rowCount())
        return;
    for (int c = 0; c < lstBoutons->columnCount(); ++c) {
        QTableWidgetItem* a = lstBoutons->takeItem(de, c);
        QTableWidgetItem* b = lstBoutons->takeItem(vers, c);
        lstBoutons->setItem(de, c, b);
        lstBoutons->setItem(vers, c, a);
    }
    lstBoutons->setCurrentCell(vers, lstBoutons->currentColumn());
}

bool TFenProprietesRadio::ValideOk()
{
    if (!groupe_)
        return true;
    const std::vector<Langue> langues = Langues();
    groupe_->Boutons.clear();
    for (int ligne = 0; ligne < lstBoutons->rowCount(); ++ligne) {
        auto b = std::make_unique<TStrItemBoutonRadio>();
        b->Code = plat::DepuisQString(Cellule(lstBoutons, ligne, 0));
        for (size_t c = 0; c < langues.size(); ++c) {
            const QString t = Cellule(lstBoutons, ligne, static_cast<int>(c) + 1);
            if (langues[c].Standard)
                b->Textes->Ajoute(plat::DepuisQString(t));
            else
                b->TextesUTF8->Ajoute(t.toStdString());
        }
        groupe_->Boutons.push_back(std::move(b));
    }
    return true;
}

void EnregistreEditeurProprietesRadio()
{
    EnregistreEditeurInspecteur(NomsEditeurs::TFenProprietesRadio, EditeProprietesRadio);
}
