/*
 * Builds the profile bar and keeps its box in step with the list of profiles in m_aProfiles. Each
 * entry carries a descriptor instead of a list position, so sorting and refilling cannot tie it to
 * the wrong record. A selection copies the record into m_sCurrentProfile and tells the dialog
 * through SigProfileDataSet. After a change to the list's members or names FillCombo has to run;
 * it clears the selection, so its caller must select an entry again. UpdateButtons compares the
 * dialog's values with the defaults and with that copy.
 */
#include "raw/RawModuleProfileControls.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "raw/RawModule.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPair>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int kProfileButtonSize = 26;
constexpr int kMaxVisibleProfiles = 30;
// Every user profile is one of UserProfile0.prf .. UserProfile249.prf.
constexpr int kMaxUserProfiles = 250;
// The list keeps this many records without growing.
constexpr size_t kReservedProfiles = 256;

using SNameAndKey = QPair<QString, QString>;

// Only the name is compared, and std::sort promises no order among equals, so two profiles of the
// same name may appear either way round.
void SortByName(std::vector<SNameAndKey> &entries)
{
    std::sort(entries.begin(), entries.end(),
              [](const SNameAndKey &a, const SNameAndKey &b) { return CaseInsensitiveLessThan(a.first, b.first); });
}
} // namespace

CRawModuleProfileControls::CRawModuleProfileControls(CRawModule *rawModule)
    : GUI::CGlobalSectionFrame(rawModule), m_pRawModule(rawModule)
{
    m_aProfiles.reserve(kReservedProfiles);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_pLayout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    m_pLayout->addLayout(row);
    const int s = ScaleToScreen(kProfileButtonSize, 1.0f);
    // Makes a new item per call, because the layout takes ownership of each one it gets. With s at
    // 26 the item is 36 high, which leaves room around the buttons.
    const auto spacer = [s] { return new QSpacerItem(10, s + 10, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); };

    row->addItem(spacer());
    m_pAddUserProfileButton = AddButton("RawProfileNew", tr("tooltip Raw Adjust Window Add User Profile"), s);
    row->addWidget(m_pAddUserProfileButton);
    m_pAddUserProfileExtButton =
        AddButton("RawProfileNewExt", tr("tooltip Raw Adjust Window Add User Profile Extended"), s);
    row->addWidget(m_pAddUserProfileExtButton);
    row->addSpacing(2 * s);
    m_pProfileLabel = new QLabel(this);
    row->addWidget(m_pProfileLabel);
    row->addSpacing(s / 2);
    m_pResetToDefaultsButton = AddButton("RAWunbearbeitet", tr("tooltip Raw Adjust Window Reset To Defaults"), s);
    row->addWidget(m_pResetToDefaultsButton);
    m_pResetToProfileButton = AddButton("RAWreset", tr("tooltip Raw Adjust Window Reset To Profile"), s);
    row->addWidget(m_pResetToProfileButton);
    m_pProfileCombo = new GUI::CComboBox(this, true);
    m_pProfileCombo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pProfileCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pProfileCombo->setMaxVisibleItems(kMaxVisibleProfiles);
    m_pProfileCombo->setToolTip(RichToolTip(tr("tooltip Raw Adjust Window List Of Profiles")));
    row->addWidget(m_pProfileCombo);
    m_pSaveProfileButton = AddButton("RAWsave", tr("tooltip Raw Adjust Window Save Profile"), s);
    row->addWidget(m_pSaveProfileButton);
    row->addSpacing(2 * s);
    m_pAutoProfileButton = AddButton("AutoProfile", tr("tooltip Raw Adjust Window Set Auto Profile"), s);
    row->addWidget(m_pAutoProfileButton);
    row->addItem(spacer());

    connect(m_pAddUserProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnAddUserProfile);
    connect(m_pAddUserProfileExtButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnAddUserProfileExt);
    if (rawModule)
        connect(m_pResetToDefaultsButton, &QPushButton::clicked, rawModule, &CRawModule::OnResetToDefaults);
    connect(m_pResetToProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnResetToProfile);
    connect(m_pSaveProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSaveProfile);
    connect(m_pAutoProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSetAutoProfile);
    // Every index change arrives here, whether made by the user or by setCurrentIndex. The code
    // relies on this to load a profile just by setting the index.
    connect(m_pProfileCombo, &QComboBox::currentIndexChanged, this, &CRawModuleProfileControls::OnProfileSelected);
    connect(m_pProfileCombo, &GUI::CComboBox::SigContextMenu, this, &CRawModuleProfileControls::OnProfileContextMenu);
}

CRawModuleProfileControls::~CRawModuleProfileControls() = default;

// The button belongs to this frame; the caller places it in the row. A theme without the icon
// gives an empty one.
GUI::CPushButton *CRawModuleProfileControls::AddButton(const char *icon, const QString &toolTip, int size)
{
    auto *button = new GUI::CPushButton(this);
    button->setFixedSize(size, size);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
    button->setToolTip(RichToolTip(toolTip));
    return button;
}

// The separator counts as a row, so a valid index does not yet mean that a profile stands there;
// callers still look up the descriptor.
bool CRawModuleProfileControls::IsValidComboIndex(int index) const
{
    return index >= 0 && index < m_pProfileCombo->count();
}

void CRawModuleProfileControls::FillCombo()
{
    // Both results describe the old contents. They are cleared first, so they stay at "none"
    // unless the steps below find a new value.
    m_iAutoProfileIndex = -1;
    m_strNextUserFile.clear();

    // 1. User and camera entries apart, each sorted by name.
    std::vector<SNameAndKey> userEntries;
    std::vector<SNameAndKey> cameraEntries;
    QStringList takenFiles;
    for (const CRawModuleProfile &profile : m_aProfiles) {
        if (profile.sData.iType == CRawModuleProfile::eTYPE_USER) {
            userEntries.emplace_back(profile.sData.strName, profile.GetKey());
            // Only user files compete for the numbered names; camera profiles lie in another
            // folder.
            takenFiles << profile.FileName();
        } else {
            cameraEntries.emplace_back(profile.sData.strName, profile.GetKey());
        }
    }
    SortByName(userEntries);
    SortByName(cameraEntries);

    // 2. The first free user file name; none when all are taken.
    for (int n = 0; n < kMaxUserProfiles; ++n) {
        // Takes the lowest gap, so the name of a deleted profile is used again: with 0, 1 and 3
        // taken, the next is UserProfile2.prf.
        const QString name = CRawModuleProfile::UserFileName(n);
        if (!takenFiles.contains(name, Qt::CaseSensitive)) {
            m_strNextUserFile = name;
            break;
        }
    }

    // 3. The box, without a selection signal.
    m_pProfileCombo->blockSignals(true);
    // Clearing and adding both move the current index. Unblocked, that would run OnProfileSelected
    // in the middle of the refill and replace the current profile.
    m_pProfileCombo->clear();
    for (const SNameAndKey &entry : userEntries)
        AddComboItem(entry, CRawModuleProfile::eTYPE_USER);
    // The separator takes an index of its own: with two user profiles it sits at 2 and the camera
    // profiles start at 3.
    if (!userEntries.empty() && !cameraEntries.empty())
        m_pProfileCombo->insertSeparator(m_pProfileCombo->count());
    for (const SNameAndKey &entry : cameraEntries)
        AddComboItem(entry, CRawModuleProfile::eTYPE_CAMERA);
    // Adding the first item to an empty box selects it, so the selection is taken back while
    // signals are still blocked. A later setCurrentIndex then counts as a change, even for row 0.
    m_pProfileCombo->setCurrentIndex(-1);
    m_pProfileCombo->blockSignals(false);

    // 4. The camera profile of the current image, and the count.
    const QString camera = CurrentCameraText();
    // Searched after the box is filled, because the result is a row in it. The camera text needs
    // the same underscores as the stored keys: "Model X 1" is sought as "Model_X_1". No match
    // leaves -1.
    if (!camera.isEmpty())
        m_iAutoProfileIndex =
            FindComboIndex(CRawModuleProfile::SDesc{CRawModuleProfile::KeyFromName(camera), CRawModuleProfile::eTYPE_CAMERA});
    // Counts the list and not the box, where the separator would be included.
    m_pProfileLabel->setText(tr("Profile (%1):").arg(int(m_aProfiles.size())));
}

void CRawModuleProfileControls::AddComboItem(const QPair<QString, QString> &nameAndKey, int type)
{
    const CRawModuleProfile::SDesc desc{nameAndKey.second, type};
    // A descriptor that leads to no record gets no row, since selecting it could load nothing.
    if (FindProfile(desc) < 0)
        return;
    m_pProfileCombo->addItem(QIcon(), nameAndKey.first, ProfileDescToVariant(desc));
}

int CRawModuleProfileControls::FindComboIndex(const CRawModuleProfile::SDesc &desc) const
{
    for (int i = 0; i < m_pProfileCombo->count(); ++i) {
        const QVariant data = m_pProfileCombo->itemData(i);
        // The type test keeps the separator out: it holds no descriptor, and the default one
        // returned for it would equal a search for an empty key of type 0.
        if (HoldsProfileDesc(data) && ProfileDescFromVariant(data) == desc)
            return i;
    }
    return -1;
}

// Starts from "no profile", an empty file name with the default values, and replaces that only if
// the row leads to a listed record. Index -1 therefore ends with the defaults, and
// SaveCurrentProfile refuses to write them.
void CRawModuleProfileControls::OnProfileSelected(int comboIndex)
{
    std::printf("GCRawModuleProfileControls::OnProfileSelected() -> Index: %d\n", comboIndex);
    m_sCurrentProfile.strFile.clear();
    m_sCurrentProfile.sData.Reset();
    m_sCurrentProfile.sData = m_pRawModule->m_DefaultData;
    if (IsValidComboIndex(comboIndex)) {
        const int found = FindProfile(ProfileDescFromVariant(m_pProfileCombo->itemData(comboIndex)));
        // A copy, so the list entry stays unchanged until a save succeeds.
        if (found >= 0)
            m_sCurrentProfile = m_aProfiles[size_t(found)];
    }
    // Sent in both cases, so the dialog also learns that no profile is selected.
    emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnSetAutoProfile()
{
    // The index is -1 when the current image has no matching camera profile; the click then does
    // nothing.
    if (IsValidComboIndex(m_iAutoProfileIndex))
        m_pProfileCombo->setCurrentIndex(m_iAutoProfileIndex);
}

// Derives the state of five buttons from the selection and the values. Without a selection all
// three flags stay false and all five are disabled.
void CRawModuleProfileControls::UpdateButtons()
{
    bool changedFromDefaults = false;
    bool changedFromProfile = false;
    bool autoElsewhere = false;
    const int current = m_pProfileCombo->currentIndex();
    if (IsValidComboIndex(current)) {
        const SRawModuleData &values = m_pRawModule->m_CurrentData;
        changedFromDefaults = !values.HasSameValues(m_pRawModule->m_DefaultData);
        // Compared with the copy taken at selection or at the last save, so a successful save
        // makes both sides equal again.
        changedFromProfile = !values.HasSameValues(m_sCurrentProfile.sData);
        // True only if the image's camera profile is listed and is not the current row: with it at
        // 3 and row 1 selected the button is on, with row 3 selected it is off.
        autoElsewhere = IsValidComboIndex(m_iAutoProfileIndex) && m_iAutoProfileIndex != current;
    }
    m_pResetToDefaultsButton->setEnabled(changedFromDefaults);
    // Follows the defaults because this button saves the current values as a new profile; while
    // they equal the defaults, the plain add button stores the same values.
    m_pAddUserProfileExtButton->setEnabled(changedFromDefaults);
    m_pResetToProfileButton->setEnabled(changedFromProfile);
    m_pSaveProfileButton->setEnabled(changedFromProfile);
    m_pAutoProfileButton->setEnabled(autoElsewhere);
}
