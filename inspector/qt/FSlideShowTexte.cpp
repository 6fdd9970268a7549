#include "inspector/qt/FSlideShowTexte.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/Nombres.h"
#include "inspector/TextesSlideTexte.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"

namespace tx = textes::slidetexte;

namespace {

QString Q(std::string_view s)
{
    return plat::VersQString(s);
}

std::string A(const QString& s)
{
    return plat::DepuisQString(s);
}

// Leading digits of a box, 0 when none.
std::int32_t Entier(const QLineEdit* e)
{
    return ConvertitAnsiEnEntier(A(e->text()));
}

QPlainTextEdit* Memo(const std::string& texte)
{
    auto* m = new QPlainTextEdit(Q(texte));
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m->setFixedHeight(60);
    return m;
}

QHBoxLayout* LigneBoutons(std::initializer_list<QPushButton*> gauche, std::initializer_list<QPushButton*> droite)
{
    auto* l = new QHBoxLayout;
    for (QPushButton* b : gauche)
        l->addWidget(b);
    l->addStretch();
    for (QPushButton* b : droite)
        l->addWidget(b);
    return l;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// One slide

TFenPtesSlideText::TFenPtesSlideText(QWidget* proprietaire, TStrItemSlideTexte* slide)
    : plat::TDialogueBase(proprietaire), slide_(slide)
{
    setWindowTitle(Q(tx::TitreScenario));
    edtDescriptif = new QLineEdit(Q(slide->Descriptif));
    edtTablesBDD = new QLineEdit(Q(slide->TablesBDD));
    memoFiltre = Memo(slide->FiltreFixeBDD);
    memoTri = Memo(slide->TriFixeBDD);
    memoMessage = Memo(slide->Message);
    edtNbEnregExtrait = new QLineEdit(QString::number(slide->NbEnregExtraits));
    btnOk = new QPushButton(Q(tx::Ok));
    btnAnnuler = new QPushButton(Q(tx::Annuler));
    auto* champs = new QFormLayout;
    champs->addRow(Q(tx::DescriptifSlide), edtDescriptif);
    champs->addRow(Q(tx::TablesCiblees), edtTablesBDD);
    champs->addRow(Q(tx::Filtre), memoFiltre);
    champs->addRow(Q(tx::Tri), memoTri);
    champs->addRow(Q(tx::Message), memoMessage);
    champs->addRow(Q(tx::NbEnregistrements), edtNbEnregExtrait);
    auto* page = new QVBoxLayout(this);
    page->addLayout(champs);
    page->addLayout(LigneBoutons({}, {btnOk, btnAnnuler}));
    connect(btnOk, &QPushButton::clicked, this, &TFenPtesSlideText::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenPtesSlideText::reject);
}

bool TFenPtesSlideText::ValideOk()
{
    slide_->Descriptif = A(edtDescriptif->text());
    slide_->TablesBDD = A(edtTablesBDD->text());
    slide_->FiltreFixeBDD = A(memoFiltre->toPlainText());
    slide_->TriFixeBDD = A(memoTri->toPlainText());
    slide_->Message = A(memoMessage->toPlainText());
    slide_->NbEnregExtraits = Entier(edtNbEnregExtrait);
    return true;
}

// ---------------------------------------------------------------------------------------------
// The slide show

TFenSlideShowTexte::TFenSlideShowTexte(QWidget* proprietaire, TStrSlideTexte* slides, TParamSlideTexte* parametres)
    : plat::TDialogueBase(proprietaire), slides_(slides), parametres_(parametres)
{
    setWindowTitle(Q(tx::Titre));
    edtId = new QLineEdit(Q(parametres->Id));
    edtId->setReadOnly(true);
    cboAncrageHorizontal = new QComboBox;
    for (std::string_view c : tx::ChoixHorizontal)
        cboAncrageHorizontal->addItem(Q(c));
    cboAncrageHorizontal->setCurrentIndex(parametres->AncrageHorizontal >= 1 && parametres->AncrageHorizontal <= 3
                                              ? parametres->AncrageHorizontal - 1
                                              : -1);
    cboAncrageVertical = new QComboBox;
    for (std::string_view c : tx::ChoixVertical)
        cboAncrageVertical->addItem(Q(c));
    cboAncrageVertical->setCurrentIndex(
        parametres->AncrageVertical >= 1 && parametres->AncrageVertical <= 3 ? parametres->AncrageVertical - 1 : -1);
    edtDureeMessage = new QLineEdit(QString::number(parametres->DureeMessage));
    edtDureeAnimation = new QLineEdit(QString::number(parametres->DureeAnimation));
    for (QLineEdit* e : {edtDureeMessage, edtDureeAnimation}) {
        e->setAlignment(Qt::AlignRight);
        e->setValidator(new QIntValidator(0, 999999, e));
    }
    lstChamps = new QTreeWidget;
    lstChamps->setHeaderLabels({Q(tx::Table), Q(tx::Descriptif)});
    lstChamps->setRootIsDecorated(false);
    lstChamps->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstChamps->setColumnWidth(0, 300);
    for (size_t i = 0; i < slides->Items.size(); ++i)
        if (slides->Items[i])
            AjouteLigne(*slides->Items[i], static_cast<int>(i));
    btnAjouterZone = new QPushButton(Q(tx::Ajouter));
    btnModifierZone = new QPushButton(Q(tx::Modifier));
    btnSupprimerZone = new QPushButton(Q(tx::Supprimer));
    btnOK = new QPushButton(Q(tx::OK));
    btnAnnuler = new QPushButton(Q(tx::Annuler));

    auto* champs = new QFormLayout;
    champs->addRow(Q(tx::Identifiant), edtId);
    champs->addRow(Q(tx::AncrageHorizontal), cboAncrageHorizontal);
    champs->addRow(Q(tx::AncrageVertical), cboAncrageVertical);
    auto duree = [](QLineEdit* e) {
        auto* l = new QHBoxLayout;
        l->addWidget(e);
        l->addWidget(new QLabel(Q(tx::Secondes)));
        return l;
    };
    champs->addRow(Q(tx::DureeMessage), duree(edtDureeMessage));
    champs->addRow(Q(tx::DureeAnimation), duree(edtDureeAnimation));
    auto* page = new QVBoxLayout(this);
    page->addLayout(champs);
    page->addWidget(new QLabel(Q(tx::Scenarios)));
    page->addWidget(lstChamps);
    page->addLayout(LigneBoutons({btnAjouterZone, btnModifierZone, btnSupprimerZone}, {btnOK, btnAnnuler}));
    resize(640, 480);

    connect(btnAjouterZone, &QPushButton::clicked, this, [this] { btnAjouterZoneClick(); });
    connect(btnModifierZone, &QPushButton::clicked, this, [this] { btnModifierZoneClick(); });
    connect(lstChamps, &QTreeWidget::itemDoubleClicked, this, [this] { btnModifierZoneClick(); });
    connect(btnSupprimerZone, &QPushButton::clicked, this, [this] { btnSupprimerZoneClick(); });
    connect(btnOK, &QPushButton::clicked, this, &TFenSlideShowTexte::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenSlideShowTexte::reject);
}

void TFenSlideShowTexte::AjouteLigne(const TStrItemSlideTexte& s, int indice)
{
    auto* l = new QTreeWidgetItem({Q(s.TablesBDD), Q(s.Descriptif)});
    lstChamps->insertTopLevelItem(indice, l);
}

void TFenSlideShowTexte::btnAjouterZoneClick()
{
    auto s = std::make_unique<TStrItemSlideTexte>();
    TFenPtesSlideText d(this, s.get());
    if (d.exec() != ResultatOk)
        return;
    AjouteLigne(*s, lstChamps->topLevelItemCount());
    slides_->Items.push_back(std::move(s));
}

void TFenSlideShowTexte::btnModifierZoneClick()
{
    QTreeWidgetItem* l = lstChamps->currentItem();
    const int i = l ? lstChamps->indexOfTopLevelItem(l) : -1;
    if (i < 0 || i >= static_cast<int>(slides_->Items.size()) || !slides_->Items[static_cast<size_t>(i)])
        return;
    TStrItemSlideTexte& s = *slides_->Items[static_cast<size_t>(i)];
    TFenPtesSlideText d(this, &s);
    if (d.exec() != ResultatOk)
        return;
    l->setText(0, Q(s.TablesBDD));
    l->setText(1, Q(s.Descriptif));
}

void TFenSlideShowTexte::btnSupprimerZoneClick()
{
    std::vector<int> indices;
    for (QTreeWidgetItem* l : lstChamps->selectedItems())
        indices.push_back(lstChamps->indexOfTopLevelItem(l));
    std::sort(indices.begin(), indices.end());
    if (indices.empty() || indices.front() < 0 || indices.back() >= static_cast<int>(slides_->Items.size()))
        return;
    const std::string premier = slides_->Items[static_cast<size_t>(indices.front())]->TablesBDD;
    if (!plat::Messages().Question(tx::TitreSuppression, plat::Complete(tx::FmtConfirmeSuppression, {premier})))
        return;
    for (auto i = indices.rbegin(); i != indices.rend(); ++i) {
        delete lstChamps->takeTopLevelItem(*i);
        slides_->Items.erase(slides_->Items.begin() + *i);
    }
    const int n = lstChamps->topLevelItemCount();
    if (n > 0)
        lstChamps->setCurrentItem(lstChamps->topLevelItem(std::min(indices.front(), n - 1)));
    lstChamps->setFocus();
}

bool TFenSlideShowTexte::ValideOk()
{
    parametres_->AncrageHorizontal = cboAncrageHorizontal->currentIndex() + 1;
    parametres_->AncrageVertical = cboAncrageVertical->currentIndex() + 1;
    parametres_->DureeMessage = Entier(edtDureeMessage);
    parametres_->DureeAnimation = Entier(edtDureeAnimation);
    return true;
}

bool TServiceSlideTexteQt::Execute(TStrSlideTexte& slides, TParamSlideTexte& parametres)
{
    TFenSlideShowTexte d(QApplication::activeWindow(), &slides, &parametres);
    return d.exec() == plat::TDialogueBase::ResultatOk;
}
