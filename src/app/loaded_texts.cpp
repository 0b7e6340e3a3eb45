/*
 * Gives storage to the texts of the user interface and ties each one to the pair of names it is
 * known by. The variables start out empty and nothing here fills them; code that walks a table by
 * its count can store a text through the address in the row. Each variable has exactly one row, in
 * the early or the late table, and the rows follow the order of the definitions. A row may hold
 * nullptr instead of an address, so the pointer has to be tested before a text is stored through
 * it. A new text needs a definition and a row, since a variable without a row stays empty without
 * any error.
 */
#include "app/loaded_texts.h"

namespace modGlobal {

// The variable names are built from the two names in the row: the first name, then the second,
// with each dot turned into an underscore and an "s" in front. This group keeps its "cls" prefix
// ("clsColorPicker", "ToolTip" gives sclsColorPicker_ToolTip), whereas the form groups below drop
// their "frm". These five belong to the early table.
QString sclsColorPicker_ToolTip;
QString sclsColorPicker_Extra;
QString sclsColorPicker_Instructions1;
QString sclsColorPicker_Instructions2;
QString sclsColorPicker_Instructions3;
// The first form group: "frmAbout" with "Me.Caption1a" becomes sAbout_Me_Caption1a. The early
// table also has a row for "Me.Caption1b", but with nullptr, which is why the definitions go from
// 1a straight to 2.
QString sAbout_Me_Caption1a;
QString sAbout_Me_Caption2;
// Two "lblInfo" texts have rows in the early table, Caption2 and Caption3, and only Caption2 has a
// variable. There is no row for a Caption1, so the numbering starts at 2 here.
QString sAbout_lblInfo_Caption2;
// The last variable of the early table. The definitions from here on are filled through the late
// table, so a text added above this point belongs in the other table than one added below it.
QString sAbout_lblVersion_Caption;
// The texts from here to sPaste are not tied to a form. Their rows name "modGlobal" first and then
// the variable itself, as in {"modGlobal", "sPage", &sPage}, so renaming one of these variables
// leaves a row whose second name no longer matches it; the compiler checks the address but not the
// string.
QString sPage;
QString sRectoPage;
QString sVersoPage;
QString sInside;
QString sOutside;
// Short names like this one share the namespace with variables that are not loaded texts:
// sStylesFile and sStyles2File in folders.h hold paths and appear in neither table. The "s" in
// front therefore does not mark a variable as a loaded text; a row in a table does.
QString sStyle;
QString sOrderCDDir;
QString sChanged;
QString sSource;
QString sPixels;
// These general words have external linkage in modGlobal, so a second definition of a name as
// plain as sNone, sLeft or sDelete in another source file of the namespace would clash at link
// time.
QString sNone;
QString sThickness;
// The texts with "Cover" in the name and the four below with "Cvr" are separate variables with
// rows of their own. Setting sOutCover leaves sOutFirstCvr and sOutLastCvr as they were.
QString sOutCover;
QString sInCover;
QString sLeft;
QString sRight;
// The four run from the outside of the first cover through its inside to the inside and then the
// outside of the last, and the rows keep that order. The order carries no meaning for the tables,
// because each row holds the address of its own variable.
QString sOutFirstCvr;
QString sInFirstCvr;
QString sInLastCvr;
QString sOutLastCvr;
QString sFrontPage;
QString sPictures;
QString sCliparts;
QString sDelete;
QString sCut;
QString sPaste;
// Start of the largest group, the 199 texts under "frmVendaro", which ends with
// sVendaro_TabStrip1_Tab1. The digit in "IkThumb1" is part of the control's name, while the one at
// the end of "ToolTipText1" tells several texts of the same property apart.
QString sVendaro_IkThumb1_ToolTipText1;
// 2a and 2b are two entries with a row and a variable each, so both have to be present for the
// second tool tip to be complete in either form. Nothing in the table joins them.
QString sVendaro_IkThumb1_ToolTipText2a;
QString sVendaro_IkThumb1_ToolTipText2b;
// The row says "optPage.ToolTipText1", without an index in brackets. The number counts the texts
// of one property and does not pick an option button, unlike the names with "(0)" and "(1)" in the
// dialogs further down.
QString sVendaro_optPage_ToolTipText1;
QString sVendaro_optPage_ToolTipText2;
// The second name in the row is the bare "DelFigure1", with no control and property separated by a
// dot. The same holds for DelFigure2 and for the two picture tool tips that follow, so these names
// cannot be split at a dot into a control and its property.
QString sVendaro_DelFigure1;
QString sVendaro_DelFigure2;
QString sVendaro_ToolTipPictureText;
QString sVendaro_ToolTipFixedPictureText;
// Twelve tool tips for single controls, from "FT1" to "txtBottom". Each has one text only, so the
// property name carries no number; a digit as in FT1 and FT2 belongs to the control.
QString sVendaro_FT1_ToolTipText;
QString sVendaro_FT2_ToolTipText;
QString sVendaro_lblResizeH_ToolTipText;
QString sVendaro_lblResizeV_ToolTipText;
QString sVendaro_picDyn_ToolTipText;
QString sVendaro_txtWidth_ToolTipText;
QString sVendaro_txtHeight_ToolTipText;
QString sVendaro_txtRatio_ToolTipText;
QString sVendaro_txtLeft_ToolTipText;
QString sVendaro_txtRight_ToolTipText;
QString sVendaro_txtTop_ToolTipText;
QString sVendaro_txtBottom_ToolTipText;
// The tool buttons come in pairs, a caption and then a tool tip, for twelve buttons up to
// toolPrintPreview. A new button takes two definitions and two rows; with only one of them the
// other text has no variable to go to.
QString sVendaro_toolNew_Caption;
QString sVendaro_toolNew_ToolTipText;
QString sVendaro_toolOpen_Caption;
QString sVendaro_toolOpen_ToolTipText;
QString sVendaro_toolSave_Caption;
QString sVendaro_toolSave_ToolTipText;
QString sVendaro_toolQuickstart_Caption;
QString sVendaro_toolQuickstart_ToolTipText;
// Batch1 and Batch2 are two buttons, each with its own pair of texts. Their numbers stand before
// the property, in "toolBatch1.Caption", and so are part of the control's name.
QString sVendaro_toolBatch1_Caption;
QString sVendaro_toolBatch1_ToolTipText;
QString sVendaro_toolBatch2_Caption;
QString sVendaro_toolBatch2_ToolTipText;
QString sVendaro_toolSettings_Caption;
QString sVendaro_toolSettings_ToolTipText;
// toolOrder and toolOrderCD differ only in the ending, and so do their variables. Both are valid
// addresses of the same type, so a row that points to the wrong one compiles without a warning and
// swaps the texts on screen.
QString sVendaro_toolOrder_Caption;
QString sVendaro_toolOrder_ToolTipText;
QString sVendaro_toolOrderCD_Caption;
QString sVendaro_toolOrderCD_ToolTipText;
QString sVendaro_toolUndo_Caption;
QString sVendaro_toolUndo_ToolTipText;
QString sVendaro_toolRedo_Caption;
QString sVendaro_toolRedo_ToolTipText;
QString sVendaro_toolPrintPreview_Caption;
QString sVendaro_toolPrintPreview_ToolTipText;
// The nine "cmd" buttons from here to cmdZoomOut have a tool tip and no caption in the tables, in
// contrast to the "tool" buttons above, which have both.
QString sVendaro_cmdFirst_ToolTipText;
QString sVendaro_cmdPrevious_ToolTipText;
QString sVendaro_cmdNext_ToolTipText;
QString sVendaro_cmdLast_ToolTipText;
QString sVendaro_cmdText_ToolTipText;
QString sVendaro_cmdPicture_ToolTipText;
QString sVendaro_cmdGrid_ToolTipText;
QString sVendaro_cmdZoomIn_ToolTipText;
QString sVendaro_cmdZoomOut_ToolTipText;
// From here to mnuAbout every text is the caption of a menu entry, so none of these entries has a
// tool tip in the tables. The seven that start with mnuSetStandard are separate entries, and each
// carries a full caption of its own instead of a common text with a changing ending.
QString sVendaro_mnuSetStandardStyle_Caption;
QString sVendaro_mnuSetStandardRStyle_Caption;
QString sVendaro_mnuSetStandardLeftStyle_Caption;
QString sVendaro_mnuSetStandardRightStyle_Caption;
QString sVendaro_mnuSetStandardVStyle_Caption;
QString sVendaro_mnuSetStandardInStyle_Caption;
QString sVendaro_mnuSetStandardOutStyle_Caption;
QString sVendaro_mnuDeleteStyle_Caption;
// Hor and Ver are two entries with complete captions. They are not built from one text and a
// direction, so a change of wording has to be made in both.
QString sVendaro_mnuMirStyleHor_Caption;
QString sVendaro_mnuMirStyleVer_Caption;
QString sVendaro_mnuAddBackground_Caption;
QString sVendaro_mnuAddPanoramPic_Caption;
// Seven entries from here to mnuCopyPageAll have a second caption whose name ends in "Spread". Its
// row reads "mnuEditPage.Caption.Spread", with two dots, and both become underscores. The two
// texts are stored side by side, so the choice between them is left to the code that shows the
// menu.
QString sVendaro_mnuEditPage_Caption;
QString sVendaro_mnuEditPage_Caption_Spread;
QString sVendaro_mnuDeletePage_Caption;
QString sVendaro_mnuDeletePage_Caption_Spread;
QString sVendaro_mnuCopyPage_Caption;
QString sVendaro_mnuCopyPage_Caption_Spread;
// The endings 1, X, 10 and All belong to the names of four different menu entries: the row says
// "mnuCopyPage10.Caption", without brackets. Compare "optNewType(1).Caption", which becomes
// optNewType1. The row cannot be worked out from the variable name alone, since both forms end in
// a plain digit.
QString sVendaro_mnuCopyPage1_Caption;
QString sVendaro_mnuCopyPage1_Caption_Spread;
QString sVendaro_mnuCopyPageX_Caption;
QString sVendaro_mnuCopyPageX_Caption_Spread;
QString sVendaro_mnuCopyPage10_Caption;
QString sVendaro_mnuCopyPage10_Caption_Spread;
QString sVendaro_mnuCopyPageAll_Caption;
QString sVendaro_mnuCopyPageAll_Caption_Spread;
// This entry has a single caption, although the page entries just above it come with a "Spread"
// partner. Code that picks a caption by the kind of page has no second text to turn to here.
QString sVendaro_mnuCopyPageDifPos_Caption;
// Start of six families with the same five endings (none, 1, X, 10 and All): Recto, Left, Right,
// Verso, Inside and Outside, 30 captions in all. None has a "Spread" partner. A further ending has
// to be added to all six to keep them alike.
QString sVendaro_mnuCopyRectoPage_Caption;
QString sVendaro_mnuCopyRectoPage1_Caption;
QString sVendaro_mnuCopyRectoPageX_Caption;
QString sVendaro_mnuCopyRectoPage10_Caption;
QString sVendaro_mnuCopyRectoPageAll_Caption;
// Left and Right are families beside Recto and Verso, not other names for them. All four have
// their own rows, so filling one does not fill its counterpart.
QString sVendaro_mnuCopyLeftPage_Caption;
QString sVendaro_mnuCopyLeftPage1_Caption;
QString sVendaro_mnuCopyLeftPageX_Caption;
QString sVendaro_mnuCopyLeftPage10_Caption;
QString sVendaro_mnuCopyLeftPageAll_Caption;
QString sVendaro_mnuCopyRightPage_Caption;
QString sVendaro_mnuCopyRightPage1_Caption;
QString sVendaro_mnuCopyRightPageX_Caption;
QString sVendaro_mnuCopyRightPage10_Caption;
QString sVendaro_mnuCopyRightPageAll_Caption;
QString sVendaro_mnuCopyVersoPage_Caption;
QString sVendaro_mnuCopyVersoPage1_Caption;
QString sVendaro_mnuCopyVersoPageX_Caption;
QString sVendaro_mnuCopyVersoPage10_Caption;
QString sVendaro_mnuCopyVersoPageAll_Caption;
// The second names run "mnuCopyInside1", without the word "Page" that the families above have
// before the ending. A row written after the pattern of mnuCopyRectoPage1 would carry a name that
// differs from these.
QString sVendaro_mnuCopyInside_Caption;
QString sVendaro_mnuCopyInside1_Caption;
QString sVendaro_mnuCopyInsideX_Caption;
QString sVendaro_mnuCopyInside10_Caption;
QString sVendaro_mnuCopyInsideAll_Caption;
QString sVendaro_mnuCopyOutside_Caption;
QString sVendaro_mnuCopyOutside1_Caption;
QString sVendaro_mnuCopyOutsideX_Caption;
QString sVendaro_mnuCopyOutside10_Caption;
QString sVendaro_mnuCopyOutsideAll_Caption;
// Moving a picture and moving a text are separate entries with separate captions, as are the
// changes of width, height and each of the four sides below. None of these captions is put
// together from parts.
QString sVendaro_mnuMoveFigure_Caption;
QString sVendaro_mnuMoveText_Caption;
QString sVendaro_mnuFixPosition_Caption;
QString sVendaro_mnuChangeDimension_Caption;
QString sVendaro_mnuChangeWidth_Caption;
QString sVendaro_mnuChangeHeight_Caption;
QString sVendaro_mnuChangePosition_Caption;
QString sVendaro_mnuChangeLeft_Caption;
QString sVendaro_mnuChangeRight_Caption;
QString sVendaro_mnuChangeTop_Caption;
QString sVendaro_mnuChangeBottom_Caption;
// Show and Hide are two texts under two control names, "mnuShowCoords" and "mnuHideCoords", so
// switching between them means taking the other variable and not changing this one.
QString sVendaro_mnuShowCoords_Caption;
QString sVendaro_mnuHideCoords_Caption;
// mnuEdtFigure and the mnuEditFigure further down are different entries with different rows. The
// one missing letter is the whole difference between the two variables, and the compiler accepts
// either in place of the other.
QString sVendaro_mnuEdtFigure_Caption;
// Not to be confused with mnuDelFig below, which has its own row. A search for "mnuDelFig" finds
// both, so a rename by search and replace would change this one as well.
QString sVendaro_mnuDelFigure_Caption;
QString sVendaro_mnuDelPictureBox_Caption;
QString sVendaro_mnuDelClipart_Caption;
QString sVendaro_mnuCopyPictureBox_Caption;
// mnuRotFig stands apart from mnuRotate1 and mnuRotate2 below and from the two mnuRotTextbox
// entries. These are five variables, and each keeps its own caption.
QString sVendaro_mnuRotFig_Caption;
// The digit 2 stands in the middle of the control's name, "mnuFig2Front", and is neither an index
// nor a count of texts.
QString sVendaro_mnuFig2Front_Caption;
QString sVendaro_mnuFig2Back_Caption;
QString sVendaro_mnuCopyFigure_Caption;
QString sVendaro_mnuEditFigure_Caption;
QString sVendaro_mnuRenmFig_Caption;
QString sVendaro_mnuDelFig_Caption;
// The row names "mnuRotate1.Caption": two menu entries, each with a number in its name, and not
// one entry with two captions. With two captions the number would follow the property, as in
// "Me.Caption1".
QString sVendaro_mnuRotate1_Caption;
QString sVendaro_mnuRotate2_Caption;
QString sVendaro_mnuEditText_Caption;
// mnuDeleteText and mnuDeleteTextbox are two entries, and the first name is the beginning of the
// second. The difference lies only in the ending, both here and in the strings of the rows.
QString sVendaro_mnuDeleteText_Caption;
QString sVendaro_mnuDeleteTextbox_Caption;
QString sVendaro_mnuCopyTextbox_Caption;
QString sVendaro_mnuRotTextbox1_Caption;
QString sVendaro_mnuRotTextbox2_Caption;
QString sVendaro_mnuChangeTransparency_Caption;
// mnuChangeFillColor and the mnuChooseFillColor further down are separate entries with separate
// captions, as is this mnuChangeColor.
QString sVendaro_mnuChangeColor_Caption;
QString sVendaro_mnuChangeFillColor_Caption;
QString sVendaro_mnuChangeBorderMovable_Caption;
QString sVendaro_mnuFile_Caption;
// New, Open, Save and others exist both as a menu entry and as a tool button, with separate texts:
// sVendaro_mnuNew_Caption here and sVendaro_toolNew_Caption above. A change of wording in one does
// not reach the other.
QString sVendaro_mnuNew_Caption;
QString sVendaro_mnuOpen_Caption;
QString sVendaro_mnuSave_Caption;
QString sVendaro_mnuSaveAs_Caption;
QString sVendaro_mnuClose_Caption;
QString sVendaro_mnuRefresh_Caption;
QString sVendaro_mnuBatch1_Caption;
QString sVendaro_mnuBatch2_Caption;
QString sVendaro_mnuPrintPreview_Caption;
QString sVendaro_mnuOrder_Caption;
// The same two control names, mnuOrderInternet and mnuOrderCD, appear again under "frmWizard". The
// pair of names identifies a text, so the second name alone is not unique over the table.
QString sVendaro_mnuOrderInternet_Caption;
QString sVendaro_mnuOrderCD_Caption;
QString sVendaro_mnuExit_Caption;
QString sVendaro_mnuEdit_Caption;
QString sVendaro_mnuUndo_Caption;
QString sVendaro_mnuRedo_Caption;
// mnuCopyPages, in the plural, is another entry than mnuCopyPage above. It and mnuChangePages are
// the last menu entries with a "Spread" caption, which brings the number of such pairs in this
// form to nine.
QString sVendaro_mnuCopyPages_Caption;
QString sVendaro_mnuCopyPages_Caption_Spread;
QString sVendaro_mnuChangePages_Caption;
QString sVendaro_mnuChangePages_Caption_Spread;
// Singular and plural are two entries. As their names differ by one "s", a row with the right
// strings and the wrong address is easy to write and shows only as a wrong caption.
QString sVendaro_mnuChangeBackground_Caption;
QString sVendaro_mnuChangeBackgrounds_Caption;
// mnuSaveStyle and mnuSveStyle each have a row, as do mnuCreateStyle and mnuCrtStyle below. The
// shortened spelling is part of the name in the row, so it must not be brought into line with the
// longer one in only one of the two places.
QString sVendaro_mnuSaveStyle_Caption;
QString sVendaro_mnuSveStyle_Caption;
QString sVendaro_mnuCreateStyle_Caption;
QString sVendaro_mnuCrtStyle_Caption;
QString sVendaro_mnuStartMonth_Caption;
QString sVendaro_mnuChooseFillColor_Caption;
// Four entries differ only in "Borders" against "Border" and in the ending "Txt". All four have
// their own variable and row, in the same order as here.
QString sVendaro_mnuChangeBorders_Caption;
QString sVendaro_mnuChangeBordersTxt_Caption;
QString sVendaro_mnuChangeBorder_Caption;
QString sVendaro_mnuChangeBorderTxt_Caption;
QString sVendaro_mnuChangePrinting_Caption;
QString sVendaro_mnuChangeCover_Caption;
QString sVendaro_mnuChangeBinding_Caption;
QString sVendaro_mnuStandardStyle_Caption;
QString sVendaro_mnuOptions_Caption;
QString sVendaro_mnuWizard_Caption;
QString sVendaro_mnuThumbnails_Caption;
QString sVendaro_mnuStyles_Caption;
QString sVendaro_mnuToolbar_Caption;
QString sVendaro_mnuThumbsPos_Caption;
QString sVendaro_mnuDwnldBackgrounds_Caption;
QString sVendaro_mnuDwnldStyles_Caption;
QString sVendaro_mnuSettings_Caption;
QString sVendaro_mnuHelp_Caption;
QString sVendaro_mnuQuickstart_Caption;
QString sVendaro_mnuSite_Caption;
QString sVendaro_mnuAbout_Caption;
// The row reads "TabStrip1.Tab1", so the part after the dot is the tab and not a property such as
// Caption. This closes the main window's group; from here on each group belongs to one dialog.
QString sVendaro_TabStrip1_Tab1;
// The dialog has two titles, Caption1 and Caption2, both loaded in full. Which one applies is not
// recorded in the table, so the code that opens the dialog has to choose the variable.
QString sBackground_Me_Caption1;
QString sBackground_Me_Caption2;
QString sBackground_lblBackground_Caption;
QString sBackground_cmdAddBackground_Caption;
// Besides its caption this button has a tool tip, and so does cmdPaperColor below. The two
// gradient buttons have a tool tip only, so there is no caption variable to look for.
QString sBackground_cmdAddBackground_ToolTipText;
QString sBackground_frmTransparency_Caption;
QString sBackground_lblOpaque_Caption;
QString sBackground_lblTransparent_Caption;
QString sBackground_lblPaperColor_Caption;
QString sBackground_cmdPaperColor_Caption;
QString sBackground_cmdPaperColor_ToolTipText;
QString sBackground_lblGradient_Caption;
QString sBackground_cmdGradient1_ToolTipText;
QString sBackground_cmdGradient2_ToolTipText;
// The row names an element of a control array: "optOrientation(0).ToolTipText". Brackets cannot
// stand in a C++ name, so the index is written straight after the control and gives
// optOrientation0. The indices start at 0, whereas the numbers that count texts, as in
// Me.Caption1, start at 1.
QString sBackground_optOrientation0_ToolTipText;
QString sBackground_optOrientation1_ToolTipText;
QString sBackground_lblPattern_Caption;
// Three check boxes with a caption each, for all pages, the rectos and the versos. The first name
// is the beginning of the other two, so a search for "chkAll" finds all three.
QString sBackground_chkAll_Caption;
QString sBackground_chkAllRectos_Caption;
QString sBackground_chkAllVersos_Caption;
// Dialogs with an OK or Cancel button have their own variables for them, even where the wording is
// likely to be the same. Setting this one changes this dialog only; a common change has to be made
// for every dialog.
QString sBackground_cmdOK_Caption;
QString sBackground_cmdCancel_Caption;
QString sBackground_mnuDeleteBackground_Caption;
// Only the first name of a row loses its "frm". The second name keeps it, so "frmBinding" with
// "frmChangeBinding.Caption" gives sBinding_frmChangeBinding_Caption.
QString sBinding_Me_Caption;
QString sBinding_frmChangeBinding_Caption;
// Three options with the indices 0 to 2, from rows such as "optChangeBinding(0).Caption". The
// variables are separate and not an array, so they cannot be reached by a computed index; a loop
// over the options needs a list of their addresses.
QString sBinding_optChangeBinding0_Caption;
QString sBinding_optChangeBinding1_Caption;
QString sBinding_optChangeBinding2_Caption;
QString sBinding_cmdOK_Caption;
QString sBinding_cmdCancel_Caption;
// This group and the sBorderTxt group below have eleven texts each, and nine of the second names
// are the same in both. Only "frmBorder" or "frmBorderTxt" in the first name keeps those rows
// apart.
QString sBorder_Me_Caption1;
QString sBorder_Me_Caption2;
QString sBorder_frmBrdr_Caption;
// Round corners and shadow have texts only in this group. The text border dialog below has a
// background color in their place, so these two have no counterpart to keep in step.
QString sBorder_chkRoundRect_Caption;
QString sBorder_chkShadow_Caption;
// chkAll and chkAllPage are two check boxes, each with its caption. Both names occur again in the
// text border group, with variables of their own.
QString sBorder_chkAll_Caption;
QString sBorder_chkAllPage_Caption;
QString sBorder_cmbWidth_ToolTipText;
QString sBorder_cmdColor_ToolTipText;
QString sBorder_cmdOK_Caption;
QString sBorder_cmdCancel_Caption;
// A row copied from the "frmBorder" block needs two changes, the first name and the address. If
// the address is left as it was, two rows point to one variable: the later text stored wins, and
// the variable here stays empty.
QString sBorderTxt_Me_Caption1;
QString sBorderTxt_Me_Caption2;
QString sBorderTxt_frmBrdr_Caption;
QString sBorderTxt_chkAll_Caption;
QString sBorderTxt_chkAllPage_Caption;
QString sBorderTxt_cmbWidth_ToolTipText;
QString sBorderTxt_cmdColor_ToolTipText;
// The label has a caption and the button next to it a tool tip. The word is spelled
// "Backgroundcolor", with a small "c", in the row as well, unlike "cmdPaperColor" in the
// background dialog.
QString sBorderTxt_lblBackgroundcolor_Caption;
QString sBorderTxt_cmdBackgroundcolor_ToolTipText;
QString sBorderTxt_cmdOK_Caption;
QString sBorderTxt_cmdCancel_Caption;
// The "frmColor" group has its own chkAll, cmdColor, cmdOK and cmdCancel, although the border
// groups have controls of the same names. The shared names are told apart by the form.
QString sColor_Me_Caption;
QString sColor_lblColor_Caption;
QString sColor_chkAll_Caption;
QString sColor_cmdColor_ToolTipText;
QString sColor_cmdOK_Caption;
QString sColor_cmdCancel_Caption;
// The title and the labels for source and destination each have a "Spread" partner. The browse
// label, the browse button and the OK and Cancel buttons have one text for both cases.
QString sCopyPages_Me_Caption;
QString sCopyPages_Me_Caption_Spread;
QString sCopyPages_lblSource_Caption;
QString sCopyPages_lblSource_Caption_Spread;
QString sCopyPages_lblDestination_Caption;
QString sCopyPages_lblDestination_Caption_Spread;
// lblBrowse and cmdBrowse are a label and a button with separate captions. Their names differ only
// in the three letters of the prefix.
QString sCopyPages_lblBrowse_Caption;
QString sCopyPages_cmdBrowse_Caption;
QString sCopyPages_cmdOK_Caption;
QString sCopyPages_cmdCancel_Caption;
// The frame frmChangeCover and the options 0 to 2 occur once more under "frmNew3AG", with separate
// variables. A change to the options of a cover therefore touches both groups.
QString sCover_Me_Caption;
QString sCover_frmChangeCover_Caption;
QString sCover_optChangeCover0_Caption;
QString sCover_optChangeCover1_Caption;
QString sCover_optChangeCover2_Caption;
QString sCover_cmdOK_Caption;
QString sCover_cmdCancel_Caption;
// This dialog has one text per control and no tool tips, so no name here carries a number or an
// index.
QString sCreateStyle_Me_Caption;
QString sCreateStyle_lblRows_Caption;
QString sCreateStyle_lblCols_Caption;
QString sCreateStyle_lblFromSide_Caption;
QString sCreateStyle_lblBetweenFrames_Caption;
QString sCreateStyle_chkMargin_Caption;
QString sCreateStyle_cmdOK_Caption;
QString sCreateStyle_cmdCancel_Caption;
// Start of the groups of the "frmNew" forms, 24 of them up to sNew4A. Each has a title, the texts
// of its own choices and then the same five closing texts.
QString sNew1_Me_Caption;
QString sNew1_lblName_Caption;
QString sNew1_txtName_ToolTipText;
QString sNew1_frmNewType_Caption;
// Ten options, 0 to 9, the highest index in the tables. The count is fixed by the definitions and
// rows: an option with the index 10 would need one more of each, and its name, optNewType10, would
// sit next to optNewType1 in a search.
QString sNew1_optNewType0_Caption;
QString sNew1_optNewType1_Caption;
QString sNew1_optNewType2_Caption;
QString sNew1_optNewType3_Caption;
QString sNew1_optNewType4_Caption;
QString sNew1_optNewType5_Caption;
QString sNew1_optNewType6_Caption;
QString sNew1_optNewType7_Caption;
QString sNew1_optNewType8_Caption;
QString sNew1_optNewType9_Caption;
// The five closing texts are a caption and a tool tip for lblPrices, then Back, Cancel and Next.
// Every "frmNew" group repeats them in this order with its own variables, so they take up 120 of
// the definitions, 5 for each of the 24 groups.
QString sNew1_lblPrices_Caption;
QString sNew1_lblPrices_ToolTipText;
QString sNew1_cmdBack_Caption;
QString sNew1_cmdCancel_Caption;
QString sNew1_cmdNext_Caption;
// Eight formats here, with the indices 0 to 7. The number of options differs from one "frmNew2"
// group to the next, so a loop written for one group cannot be taken over for another without
// checking its range.
QString sNew2A_Me_Caption;
QString sNew2A_frmNewFormat_Caption;
QString sNew2A_optNewFormat0_Caption;
QString sNew2A_optNewFormat1_Caption;
QString sNew2A_optNewFormat2_Caption;
QString sNew2A_optNewFormat3_Caption;
QString sNew2A_optNewFormat4_Caption;
QString sNew2A_optNewFormat5_Caption;
QString sNew2A_optNewFormat6_Caption;
QString sNew2A_optNewFormat7_Caption;
QString sNew2A_lblPrices_Caption;
QString sNew2A_lblPrices_ToolTipText;
QString sNew2A_cmdBack_Caption;
QString sNew2A_cmdCancel_Caption;
QString sNew2A_cmdNext_Caption;
// The underscore belongs to the form's name, "frmNew2A_CRD", and does not stand for a dot. As
// sNew2A_ is also the beginning of sNew2A_CRD_, a search for the shorter prefix finds the texts of
// both forms.
QString sNew2A_CRD_Me_Caption;
QString sNew2A_CRD_frmNewFormat_Caption;
QString sNew2A_CRD_optNewFormat0_Caption;
QString sNew2A_CRD_optNewFormat1_Caption;
QString sNew2A_CRD_optNewFormat2_Caption;
QString sNew2A_CRD_optNewFormat3_Caption;
QString sNew2A_CRD_optNewFormat4_Caption;
QString sNew2A_CRD_lblPrices_Caption;
QString sNew2A_CRD_lblPrices_ToolTipText;
QString sNew2A_CRD_cmdBack_Caption;
QString sNew2A_CRD_cmdCancel_Caption;
QString sNew2A_CRD_cmdNext_Caption;
// This form asks for a size, so its frame is "frmSize" and its options are "optSize(0)" and
// "optSize(1)", where the groups around it have "frmNewFormat" and "optNewFormat".
QString sNew2AG_Me_Caption;
QString sNew2AG_frmSize_Caption;
QString sNew2AG_optSize0_Caption;
QString sNew2AG_optSize1_Caption;
QString sNew2AG_lblPrices_Caption;
QString sNew2AG_lblPrices_ToolTipText;
QString sNew2AG_cmdBack_Caption;
QString sNew2AG_cmdCancel_Caption;
QString sNew2AG_cmdNext_Caption;
// Another form than "frmNew2A_CRD" above: this one has ten formats, 0 to 9, and the other has
// five, 0 to 4. Mixing up the two prefixes still compiles for the indices 0 to 4 and fails only
// from 5 on.
QString sNew2CRD_Me_Caption;
QString sNew2CRD_frmNewFormat_Caption;
QString sNew2CRD_optNewFormat0_Caption;
QString sNew2CRD_optNewFormat1_Caption;
QString sNew2CRD_optNewFormat2_Caption;
QString sNew2CRD_optNewFormat3_Caption;
QString sNew2CRD_optNewFormat4_Caption;
QString sNew2CRD_optNewFormat5_Caption;
QString sNew2CRD_optNewFormat6_Caption;
QString sNew2CRD_optNewFormat7_Caption;
QString sNew2CRD_optNewFormat8_Caption;
QString sNew2CRD_optNewFormat9_Caption;
QString sNew2CRD_lblPrices_Caption;
QString sNew2CRD_lblPrices_ToolTipText;
QString sNew2CRD_cmdBack_Caption;
QString sNew2CRD_cmdCancel_Caption;
QString sNew2CRD_cmdNext_Caption;
// The groups CV, DB, PX and PT that start here have the same twelve second names, with five
// formats each. Only the first name in the row and the prefix of the variable differ.
QString sNew2CV_Me_Caption;
QString sNew2CV_frmNewFormat_Caption;
QString sNew2CV_optNewFormat0_Caption;
QString sNew2CV_optNewFormat1_Caption;
QString sNew2CV_optNewFormat2_Caption;
QString sNew2CV_optNewFormat3_Caption;
QString sNew2CV_optNewFormat4_Caption;
QString sNew2CV_lblPrices_Caption;
QString sNew2CV_lblPrices_ToolTipText;
QString sNew2CV_cmdBack_Caption;
QString sNew2CV_cmdCancel_Caption;
QString sNew2CV_cmdNext_Caption;
// As in the CV group above, the indices run from 0 to 4. An option added to one of the four groups
// is not added to the others, and nothing checks that they stay alike.
QString sNew2DB_Me_Caption;
QString sNew2DB_frmNewFormat_Caption;
QString sNew2DB_optNewFormat0_Caption;
QString sNew2DB_optNewFormat1_Caption;
QString sNew2DB_optNewFormat2_Caption;
QString sNew2DB_optNewFormat3_Caption;
QString sNew2DB_optNewFormat4_Caption;
QString sNew2DB_lblPrices_Caption;
QString sNew2DB_lblPrices_ToolTipText;
QString sNew2DB_cmdBack_Caption;
QString sNew2DB_cmdCancel_Caption;
QString sNew2DB_cmdNext_Caption;
// PX and the PT that follows differ in one letter only. A swapped address between their rows gives
// one form the texts of the other, without any message from the compiler.
QString sNew2PX_Me_Caption;
QString sNew2PX_frmNewFormat_Caption;
QString sNew2PX_optNewFormat0_Caption;
QString sNew2PX_optNewFormat1_Caption;
QString sNew2PX_optNewFormat2_Caption;
QString sNew2PX_optNewFormat3_Caption;
QString sNew2PX_optNewFormat4_Caption;
QString sNew2PX_lblPrices_Caption;
QString sNew2PX_lblPrices_ToolTipText;
QString sNew2PX_cmdBack_Caption;
QString sNew2PX_cmdCancel_Caption;
QString sNew2PX_cmdNext_Caption;
QString sNew2PT_Me_Caption;
QString sNew2PT_frmNewFormat_Caption;
QString sNew2PT_optNewFormat0_Caption;
QString sNew2PT_optNewFormat1_Caption;
QString sNew2PT_optNewFormat2_Caption;
QString sNew2PT_optNewFormat3_Caption;
QString sNew2PT_optNewFormat4_Caption;
QString sNew2PT_lblPrices_Caption;
QString sNew2PT_lblPrices_ToolTipText;
QString sNew2PT_cmdBack_Caption;
QString sNew2PT_cmdCancel_Caption;
QString sNew2PT_cmdNext_Caption;
// Four formats, 0 to 3, one fewer than in the four groups above, so there is no optNewFormat4
// under this prefix.
QString sNew2KAL_Me_Caption;
QString sNew2KAL_frmNewFormat_Caption;
QString sNew2KAL_optNewFormat0_Caption;
QString sNew2KAL_optNewFormat1_Caption;
QString sNew2KAL_optNewFormat2_Caption;
QString sNew2KAL_optNewFormat3_Caption;
QString sNew2KAL_lblPrices_Caption;
QString sNew2KAL_lblPrices_ToolTipText;
QString sNew2KAL_cmdBack_Caption;
QString sNew2KAL_cmdCancel_Caption;
QString sNew2KAL_cmdNext_Caption;
// This form asks for an orientation and offers three options, 0 to 2. The "frmNew3" groups with
// "optOrientation" have two, so an index of 2 has a text only here.
QString sNew2POSTER_Me_Caption;
QString sNew2POSTER_frmOrientation_Caption;
QString sNew2POSTER_optOrientation0_Caption;
QString sNew2POSTER_optOrientation1_Caption;
QString sNew2POSTER_optOrientation2_Caption;
QString sNew2POSTER_lblPrices_Caption;
QString sNew2POSTER_lblPrices_ToolTipText;
QString sNew2POSTER_cmdBack_Caption;
QString sNew2POSTER_cmdCancel_Caption;
QString sNew2POSTER_cmdNext_Caption;
// Three formats, 0 to 2. The prefix differs from the one of the "frmNew2S" group that follows only
// by the letter P.
QString sNew2PS_Me_Caption;
QString sNew2PS_frmNewFormat_Caption;
QString sNew2PS_optNewFormat0_Caption;
QString sNew2PS_optNewFormat1_Caption;
QString sNew2PS_optNewFormat2_Caption;
QString sNew2PS_lblPrices_Caption;
QString sNew2PS_lblPrices_ToolTipText;
QString sNew2PS_cmdBack_Caption;
QString sNew2PS_cmdCancel_Caption;
QString sNew2PS_cmdNext_Caption;
// Eight sizes, 0 to 7, under the same control name "optSize" that "frmNew2AG" uses for two.
QString sNew2S_Me_Caption;
QString sNew2S_frmSize_Caption;
QString sNew2S_optSize0_Caption;
QString sNew2S_optSize1_Caption;
QString sNew2S_optSize2_Caption;
QString sNew2S_optSize3_Caption;
QString sNew2S_optSize4_Caption;
QString sNew2S_optSize5_Caption;
QString sNew2S_optSize6_Caption;
QString sNew2S_optSize7_Caption;
QString sNew2S_lblPrices_Caption;
QString sNew2S_lblPrices_ToolTipText;
QString sNew2S_cmdBack_Caption;
QString sNew2S_cmdCancel_Caption;
QString sNew2S_cmdNext_Caption;
// The frame has a title, but the tables hold no captions for options inside it. Texts for such
// choices have to come from somewhere other than these variables.
QString sNew3A_Me_Caption;
QString sNew3A_frmNewFinish_Caption;
QString sNew3A_lblPrices_Caption;
QString sNew3A_lblPrices_ToolTipText;
QString sNew3A_cmdBack_Caption;
QString sNew3A_cmdCancel_Caption;
QString sNew3A_cmdNext_Caption;
// The controls here are "frmNewOrientation" and "optNewOrientation", with "New" in the name,
// whereas the other forms use "frmOrientation" and "optOrientation". The row has to keep the
// longer form.
QString sNew3A_CRD_Me_Caption;
QString sNew3A_CRD_lblPages_Caption;
QString sNew3A_CRD_lblExample_Caption;
QString sNew3A_CRD_lblRemark_Caption;
QString sNew3A_CRD_frmNewOrientation_Caption;
QString sNew3A_CRD_optNewOrientation0_Caption;
QString sNew3A_CRD_optNewOrientation1_Caption;
QString sNew3A_CRD_lblPrices_Caption;
QString sNew3A_CRD_lblPrices_ToolTipText;
QString sNew3A_CRD_cmdBack_Caption;
QString sNew3A_CRD_cmdCancel_Caption;
QString sNew3A_CRD_cmdNext_Caption;
// The four texts for the cover have the same second names as in the "frmCover" group,
// frmChangeCover and optChangeCover(0) to (2). They are loaded separately, so this form can word
// the choices in its own way.
QString sNew3AG_Me_Caption;
QString sNew3AG_frmChangeCover_Caption;
QString sNew3AG_optChangeCover0_Caption;
QString sNew3AG_optChangeCover1_Caption;
QString sNew3AG_optChangeCover2_Caption;
QString sNew3AG_lblPrices_Caption;
QString sNew3AG_lblPrices_ToolTipText;
QString sNew3AG_cmdBack_Caption;
QString sNew3AG_cmdCancel_Caption;
QString sNew3AG_cmdNext_Caption;
// The groups CRD, CV, DB, PX and PT of this step have the same nine second names each: a title, a
// frame, two orientations and the five closing texts. That makes 45 rows which differ only in the
// first name and the address.
QString sNew3CRD_Me_Caption;
QString sNew3CRD_frmOrientation_Caption;
QString sNew3CRD_optOrientation0_Caption;
QString sNew3CRD_optOrientation1_Caption;
QString sNew3CRD_lblPrices_Caption;
QString sNew3CRD_lblPrices_ToolTipText;
QString sNew3CRD_cmdBack_Caption;
QString sNew3CRD_cmdCancel_Caption;
QString sNew3CRD_cmdNext_Caption;
// The prefix sNew3CV_ differs from sNew2CV_ only in the digit, which comes from the form's name.
// The title and the five closing texts exist under both, so a mistyped digit gives a valid
// variable of the other form.
QString sNew3CV_Me_Caption;
QString sNew3CV_frmOrientation_Caption;
QString sNew3CV_optOrientation0_Caption;
QString sNew3CV_optOrientation1_Caption;
QString sNew3CV_lblPrices_Caption;
QString sNew3CV_lblPrices_ToolTipText;
QString sNew3CV_cmdBack_Caption;
QString sNew3CV_cmdCancel_Caption;
QString sNew3CV_cmdNext_Caption;
QString sNew3DB_Me_Caption;
QString sNew3DB_frmOrientation_Caption;
QString sNew3DB_optOrientation0_Caption;
QString sNew3DB_optOrientation1_Caption;
QString sNew3DB_lblPrices_Caption;
QString sNew3DB_lblPrices_ToolTipText;
QString sNew3DB_cmdBack_Caption;
QString sNew3DB_cmdCancel_Caption;
QString sNew3DB_cmdNext_Caption;
QString sNew3PX_Me_Caption;
QString sNew3PX_frmOrientation_Caption;
QString sNew3PX_optOrientation0_Caption;
QString sNew3PX_optOrientation1_Caption;
QString sNew3PX_lblPrices_Caption;
QString sNew3PX_lblPrices_ToolTipText;
QString sNew3PX_cmdBack_Caption;
QString sNew3PX_cmdCancel_Caption;
QString sNew3PX_cmdNext_Caption;
QString sNew3PT_Me_Caption;
QString sNew3PT_frmOrientation_Caption;
QString sNew3PT_optOrientation0_Caption;
QString sNew3PT_optOrientation1_Caption;
QString sNew3PT_lblPrices_Caption;
QString sNew3PT_lblPrices_ToolTipText;
QString sNew3PT_cmdBack_Caption;
QString sNew3PT_cmdCancel_Caption;
QString sNew3PT_cmdNext_Caption;
// The only text of its own besides the title is the label lblBegin. There are no options, so this
// group has seven variables, where the other "frmNew3" groups with an orientation have at least
// nine.
QString sNew3KAL_Me_Caption;
QString sNew3KAL_lblBegin_Caption;
QString sNew3KAL_lblPrices_Caption;
QString sNew3KAL_lblPrices_ToolTipText;
QString sNew3KAL_cmdBack_Caption;
QString sNew3KAL_cmdCancel_Caption;
QString sNew3KAL_cmdNext_Caption;
QString sNew3S_Me_Caption;
QString sNew3S_lblCover_Caption;
QString sNew3S_lblPages_Caption;
// Remark1 and Remark2 are two labels: the row says "lblRemark1.Caption", with the number before
// the property. In "lblInfo.Caption1" of the order forms the number comes after it and counts the
// texts of a single label.
QString sNew3S_lblRemark1_Caption;
QString sNew3S_lblRemark2_Caption;
QString sNew3S_lblLayout_Caption;
QString sNew3S_lblSpread_Caption;
QString sNew3S_lblPrices_Caption;
QString sNew3S_lblPrices_ToolTipText;
QString sNew3S_cmdBack_Caption;
QString sNew3S_cmdCancel_Caption;
QString sNew3S_cmdNext_Caption;
// The only "frmNew4" group. With its title, covers, page labels, recto options and the closing
// texts it ends the run of "frmNew" forms.
QString sNew4A_Me_Caption;
QString sNew4A_frmNewCover_Caption;
QString sNew4A_lblPages_Caption;
// Here an underscore comes from the control's name, "lblPages_N.Caption", and not from a dot.
// Turning each underscore back into a dot would give a wrong name for this text.
QString sNew4A_lblPages_N_Caption;
QString sNew4A_lblExample_Caption;
QString sNew4A_lblRemark_Caption;
QString sNew4A_frmNewRecto_Caption;
QString sNew4A_optNewRecto0_Caption;
QString sNew4A_optNewRecto1_Caption;
QString sNew4A_lblPrices_Caption;
QString sNew4A_lblPrices_ToolTipText;
QString sNew4A_cmdBack_Caption;
QString sNew4A_cmdCancel_Caption;
QString sNew4A_cmdNext_Caption;
// The late table lists nine "lblInfo" texts for this form, from Caption1 to Caption5 with lettered
// ones between them, and only Caption1 has a variable. The other eight rows hold nullptr.
QString sOrderCD_lblInfo_Caption1;
// No row exists for a title of this form, and the same is true of "frmOrderInternet" and
// "frmVendaro". Code that looks for a Me_Caption variable under these prefixes will not find one.
QString sOrderCD_lblFirst_Caption;
QString sOrderCD_lblLast_Caption;
QString sOrderCD_lblMail_Caption;
QString sOrderCD_cmdOK_Caption;
QString sOrderCD_cmdCancel_Caption;
// The same six variables as for "frmOrderCD", under the other form's prefix. The table has four
// "lblInfo" rows here, of which Caption2, Caption3 and Caption4 hold nullptr.
QString sOrderInternet_lblInfo_Caption1;
QString sOrderInternet_lblFirst_Caption;
QString sOrderInternet_lblLast_Caption;
QString sOrderInternet_lblMail_Caption;
QString sOrderInternet_cmdOK_Caption;
QString sOrderInternet_cmdCancel_Caption;
// The title has a "Spread" partner, but the frame and the options below have a single text each,
// which has to suit both cases.
QString sPages_Me_Caption;
QString sPages_Me_Caption_Spread;
// The frame is "frmChangePage", in the singular, and the options are "optChangePages", in the
// plural, with the indices 0 to 3. The spelling of each must match its row.
QString sPages_frmChangePage_Caption;
QString sPages_optChangePages0_Caption;
QString sPages_optChangePages1_Caption;
QString sPages_optChangePages2_Caption;
QString sPages_optChangePages3_Caption;
QString sPages_cmdOK_Caption;
QString sPages_cmdCancel_Caption;
// Start of the 29 texts of the picture editor. The three labels that follow head its groups of
// controls, and most of the buttons have only a tool tip.
QString sPictureProcessor_Me_Caption;
QString sPictureProcessor_lblTransforms_Caption;
QString sPictureProcessor_lblColors_Caption;
QString sPictureProcessor_lblFilters_Caption;
QString sPictureProcessor_cmdReload_ToolTipText;
// One button with two tool tips: the number stands after the property, in
// "cmdRedEye.ToolTipText1". The code that shows the tool tip has to pick the variable that fits
// the button's state.
QString sPictureProcessor_cmdRedEye_ToolTipText1;
QString sPictureProcessor_cmdRedEye_ToolTipText2;
QString sPictureProcessor_cmdInverse_ToolTipText;
// Here the number stands before the property, in "cmdRotate1.ToolTipText", so these are two
// buttons with one tool tip each. cmdMirror1 and cmdMirror2 follow the same pattern.
QString sPictureProcessor_cmdRotate1_ToolTipText;
QString sPictureProcessor_cmdRotate2_ToolTipText;
QString sPictureProcessor_cmdMirror1_ToolTipText;
QString sPictureProcessor_cmdMirror2_ToolTipText;
QString sPictureProcessor_cmdZoomIn_ToolTipText;
QString sPictureProcessor_cmdZoomOut_ToolTipText;
QString sPictureProcessor_lblBrightness_Caption;
QString sPictureProcessor_lblContrast_Caption;
QString sPictureProcessor_cmdSepia_ToolTipText;
QString sPictureProcessor_cmdGray_ToolTipText;
QString sPictureProcessor_cmdCancel_Caption;
// Two options of a control array, "optSelection(0)" and "optSelection(1)", which have tool tips
// and no captions.
QString sPictureProcessor_optSelection0_ToolTipText;
QString sPictureProcessor_optSelection1_ToolTipText;
// The OK button has four captions, 1a, 1b, 1c and 2, and a tool tip for each of them with the same
// ending. Caption and tool tip are meant to be taken together: with Caption1b goes ToolTipText1b.
QString sPictureProcessor_cmdOK_Caption1a;
QString sPictureProcessor_cmdOK_ToolTipText1a;
QString sPictureProcessor_cmdOK_Caption1b;
QString sPictureProcessor_cmdOK_ToolTipText1b;
QString sPictureProcessor_cmdOK_Caption1c;
QString sPictureProcessor_cmdOK_ToolTipText1c;
QString sPictureProcessor_cmdOK_Caption2;
QString sPictureProcessor_cmdOK_ToolTipText2;
// This form, "frmProgress" and "frmQuickstart" have a title as their only text in the tables.
QString sPrices_Me_Caption;
QString sProgress_Me_Caption;
// The 2 belongs to the form's name, "frmProgress2". sProgress_Me_Caption and sProgress2_Me_Caption
// are thus the titles of two forms, and not two titles of one.
QString sProgress2_Me_Caption;
QString sProgress2_lblProgress_Caption;
QString sProgress2_cmdCancel_Caption;
// The batch and the FTP group have the same four texts. "frmProgress2" above has three of them and
// lacks the frame for the total progress.
QString sProgressBatch_Me_Caption;
QString sProgressBatch_lblProgress_Caption;
QString sProgressBatch_frmTotalProgress_Caption;
QString sProgressBatch_cmdCancel_Caption;
QString sProgressFTP_Me_Caption;
QString sProgressFTP_lblProgress_Caption;
QString sProgressFTP_frmTotalProgress_Caption;
QString sProgressFTP_cmdCancel_Caption;
QString sQuickstart_Me_Caption;
QString sStyleStandard_Me_Caption;
QString sStyleStandard_lblStyle_Caption;
// One tool tip without an index: the row says "optStyle.ToolTipText". If several options share
// that name, they share this text too, as there is no variable for a single one.
QString sStyleStandard_optStyle_ToolTipText;
QString sStyleStandard_cmdOK_Caption;
QString sStyleStandard_cmdCancel_Caption;
QString sTextProcessor_Me_Caption;
// The ten texts from here to optJustify are tool tips without a caption. The four alignments have
// a name each, optLeft to optJustify, where other dialogs number their options.
QString sTextProcessor_cmbFont_ToolTipText;
QString sTextProcessor_chkItalic_ToolTipText;
QString sTextProcessor_chkBold_ToolTipText;
QString sTextProcessor_chkUnderline_ToolTipText;
QString sTextProcessor_cmbSize_ToolTipText;
QString sTextProcessor_cmdColor_ToolTipText;
QString sTextProcessor_optLeft_ToolTipText;
QString sTextProcessor_optCenter_ToolTipText;
QString sTextProcessor_optRight_ToolTipText;
QString sTextProcessor_optJustify_ToolTipText;
// The two check boxes are the only controls of this dialog, besides OK and Cancel, that have a
// caption.
QString sTextProcessor_chkAll_Caption;
QString sTextProcessor_chkSave_Caption;
QString sTextProcessor_cmdOK_Caption;
QString sTextProcessor_cmdCancel_Caption;
QString sTransparency_Me_Caption;
QString sTransparency_frmTransp_Caption;
// Opaque and Transparent also occur in the background dialog, as sBackground_lblOpaque_Caption and
// sBackground_lblTransparent_Caption. The texts are loaded separately for each of the two dialogs.
QString sTransparency_lblOpaque_Caption;
QString sTransparency_lblTransparent_Caption;
QString sTransparency_cmdOK_Caption;
QString sTransparency_cmdCancel_Caption;
QString sWizard_Me_Caption;
// "frmWizard" is both the name of the form and that of a frame in it. The row is {"frmWizard",
// "frmWizard.Caption"}: the first loses its "frm" and the second keeps it, which gives
// sWizard_frmWizard_Caption beside the form's own title, sWizard_Me_Caption.
QString sWizard_frmWizard_Caption;
QString sWizard_optWizard0_Caption;
QString sWizard_optWizard1_Caption;
QString sWizard_optWizard2_Caption;
// The table also has a row for "lblInfo.Caption2", with nullptr. It is the last of the late
// table's twelve rows without a variable.
QString sWizard_lblInfo_Caption1;
QString sWizard_cmdOK_Caption;
QString sWizard_cmdCancel_Caption;
QString sWizard_mnuJoinAlbums_Caption;
// mnuOrderAlbums and mnuOrderAlbum are two entries, one in the plural and one in the singular,
// each with its own row.
QString sWizard_mnuOrderAlbums_Caption;
QString sWizard_mnuOrderAlbum_Caption;
// This and mnuOrderCD below carry the same control names as two entries of the main window. The
// prefix sWizard_ or sVendaro_ decides which of the two menus gets the text.
QString sWizard_mnuOrderInternet_Caption;
QString sWizard_mnuOrderCD_Caption;
QString sWizard_mnuDelAlbum_Caption;
// The columns are counted from 1, "LV1.ColumnHeader1" to "LV1.ColumnHeader3", and not from 0 like
// the options in brackets. Code that numbers its columns from 0 has to add one: column 0 takes
// ColumnHeader1.
QString sWizard_LV1_ColumnHeader1;
QString sWizard_LV1_ColumnHeader2;
QString sWizard_LV1_ColumnHeader3;
// The property is written "ToolTip1" here and not "ToolTipText1" as in the other forms. The row
// has the same spelling.
QString sWizard_LV1_ToolTip1;
QString sWizard_LV1_ToolTip2;

// Each row gives the name of a form or module, the name of the text in it and the address of the
// variable. Of the eleven rows nine have a variable, and two, "Me.Caption1b" and
// "lblInfo.Caption3", hold nullptr. A const array has internal linkage by default, so other source
// files can use it only if an earlier declaration, such as one in the included header, makes it
// extern.
const LoadedText kEarlyTexts[] = {
    {"clsColorPicker", "ToolTip", &sclsColorPicker_ToolTip},
    {"clsColorPicker", "Extra", &sclsColorPicker_Extra},
    {"clsColorPicker", "Instructions1", &sclsColorPicker_Instructions1},
    {"clsColorPicker", "Instructions2", &sclsColorPicker_Instructions2},
    {"clsColorPicker", "Instructions3", &sclsColorPicker_Instructions3},
    {"frmAbout", "Me.Caption1a", &sAbout_Me_Caption1a},
    {"frmAbout", "Me.Caption1b", nullptr},
    {"frmAbout", "Me.Caption2", &sAbout_Me_Caption2},
    {"frmAbout", "lblInfo.Caption2", &sAbout_lblInfo_Caption2},
    {"frmAbout", "lblInfo.Caption3", nullptr},
    {"frmAbout", "lblVersion.Caption", &sAbout_lblVersion_Caption},
};
// The number of rows comes from the size of the whole array divided by the size of one row, 11 at
// present, so it follows when a row is added or removed. This works only where the full array is
// visible; an extern declaration without a bound has no size to divide.
const int kEarlyTextCount = static_cast<int>(sizeof(kEarlyTexts) / sizeof(kEarlyTexts[0]));

// The rows from sPage to the end, 702 in all: 690 with a variable and 12 with nullptr. Together
// with the nine variables of the early table that covers all 699 definitions above, which is a
// quick check after an edit. The strings are plain literals that the compiler does not compare
// with the address beside them, so a new row has to be read across: form, text and variable must
// belong together.
const LoadedText kLateTexts[] = {
    {"modGlobal", "sPage", &sPage},
    {"modGlobal", "sRectoPage", &sRectoPage},
    {"modGlobal", "sVersoPage", &sVersoPage},
    {"modGlobal", "sInside", &sInside},
    {"modGlobal", "sOutside", &sOutside},
    {"modGlobal", "sStyle", &sStyle},
    {"modGlobal", "sOrderCDDir", &sOrderCDDir},
    {"modGlobal", "sChanged", &sChanged},
    {"modGlobal", "sSource", &sSource},
    {"modGlobal", "sPixels", &sPixels},
    {"modGlobal", "sNone", &sNone},
    {"modGlobal", "sThickness", &sThickness},
    {"modGlobal", "sOutCover", &sOutCover},
    {"modGlobal", "sInCover", &sInCover},
    {"modGlobal", "sLeft", &sLeft},
    {"modGlobal", "sRight", &sRight},
    {"modGlobal", "sOutFirstCvr", &sOutFirstCvr},
    {"modGlobal", "sInFirstCvr", &sInFirstCvr},
    {"modGlobal", "sInLastCvr", &sInLastCvr},
    {"modGlobal", "sOutLastCvr", &sOutLastCvr},
    {"modGlobal", "sFrontPage", &sFrontPage},
    {"modGlobal", "sPictures", &sPictures},
    {"modGlobal", "sCliparts", &sCliparts},
    {"modGlobal", "sDelete", &sDelete},
    {"modGlobal", "sCut", &sCut},
    {"modGlobal", "sPaste", &sPaste},
    {"frmVendaro", "IkThumb1.ToolTipText1", &sVendaro_IkThumb1_ToolTipText1},
    {"frmVendaro", "IkThumb1.ToolTipText2a", &sVendaro_IkThumb1_ToolTipText2a},
    {"frmVendaro", "IkThumb1.ToolTipText2b", &sVendaro_IkThumb1_ToolTipText2b},
    {"frmVendaro", "optPage.ToolTipText1", &sVendaro_optPage_ToolTipText1},
    {"frmVendaro", "optPage.ToolTipText2", &sVendaro_optPage_ToolTipText2},
    {"frmVendaro", "DelFigure1", &sVendaro_DelFigure1},
    {"frmVendaro", "DelFigure2", &sVendaro_DelFigure2},
    {"frmVendaro", "ToolTipPictureText", &sVendaro_ToolTipPictureText},
    {"frmVendaro", "ToolTipFixedPictureText", &sVendaro_ToolTipFixedPictureText},
    {"frmVendaro", "FT1.ToolTipText", &sVendaro_FT1_ToolTipText},
    {"frmVendaro", "FT2.ToolTipText", &sVendaro_FT2_ToolTipText},
    {"frmVendaro", "lblResizeH.ToolTipText", &sVendaro_lblResizeH_ToolTipText},
    {"frmVendaro", "lblResizeV.ToolTipText", &sVendaro_lblResizeV_ToolTipText},
    {"frmVendaro", "picDyn.ToolTipText", &sVendaro_picDyn_ToolTipText},
    {"frmVendaro", "txtWidth.ToolTipText", &sVendaro_txtWidth_ToolTipText},
    {"frmVendaro", "txtHeight.ToolTipText", &sVendaro_txtHeight_ToolTipText},
    {"frmVendaro", "txtRatio.ToolTipText", &sVendaro_txtRatio_ToolTipText},
    {"frmVendaro", "txtLeft.ToolTipText", &sVendaro_txtLeft_ToolTipText},
    {"frmVendaro", "txtRight.ToolTipText", &sVendaro_txtRight_ToolTipText},
    {"frmVendaro", "txtTop.ToolTipText", &sVendaro_txtTop_ToolTipText},
    {"frmVendaro", "txtBottom.ToolTipText", &sVendaro_txtBottom_ToolTipText},
    {"frmVendaro", "toolNew.Caption", &sVendaro_toolNew_Caption},
    {"frmVendaro", "toolNew.ToolTipText", &sVendaro_toolNew_ToolTipText},
    {"frmVendaro", "toolOpen.Caption", &sVendaro_toolOpen_Caption},
    {"frmVendaro", "toolOpen.ToolTipText", &sVendaro_toolOpen_ToolTipText},
    {"frmVendaro", "toolSave.Caption", &sVendaro_toolSave_Caption},
    {"frmVendaro", "toolSave.ToolTipText", &sVendaro_toolSave_ToolTipText},
    {"frmVendaro", "toolQuickstart.Caption", &sVendaro_toolQuickstart_Caption},
    {"frmVendaro", "toolQuickstart.ToolTipText", &sVendaro_toolQuickstart_ToolTipText},
    {"frmVendaro", "toolBatch1.Caption", &sVendaro_toolBatch1_Caption},
    {"frmVendaro", "toolBatch1.ToolTipText", &sVendaro_toolBatch1_ToolTipText},
    {"frmVendaro", "toolBatch2.Caption", &sVendaro_toolBatch2_Caption},
    {"frmVendaro", "toolBatch2.ToolTipText", &sVendaro_toolBatch2_ToolTipText},
    {"frmVendaro", "toolSettings.Caption", &sVendaro_toolSettings_Caption},
    {"frmVendaro", "toolSettings.ToolTipText", &sVendaro_toolSettings_ToolTipText},
    {"frmVendaro", "toolOrder.Caption", &sVendaro_toolOrder_Caption},
    {"frmVendaro", "toolOrder.ToolTipText", &sVendaro_toolOrder_ToolTipText},
    {"frmVendaro", "toolOrderCD.Caption", &sVendaro_toolOrderCD_Caption},
    {"frmVendaro", "toolOrderCD.ToolTipText", &sVendaro_toolOrderCD_ToolTipText},
    {"frmVendaro", "toolUndo.Caption", &sVendaro_toolUndo_Caption},
    {"frmVendaro", "toolUndo.ToolTipText", &sVendaro_toolUndo_ToolTipText},
    {"frmVendaro", "toolRedo.Caption", &sVendaro_toolRedo_Caption},
    {"frmVendaro", "toolRedo.ToolTipText", &sVendaro_toolRedo_ToolTipText},
    {"frmVendaro", "toolPrintPreview.Caption", &sVendaro_toolPrintPreview_Caption},
    {"frmVendaro", "toolPrintPreview.ToolTipText", &sVendaro_toolPrintPreview_ToolTipText},
    {"frmVendaro", "cmdFirst.ToolTipText", &sVendaro_cmdFirst_ToolTipText},
    {"frmVendaro", "cmdPrevious.ToolTipText", &sVendaro_cmdPrevious_ToolTipText},
    {"frmVendaro", "cmdNext.ToolTipText", &sVendaro_cmdNext_ToolTipText},
    {"frmVendaro", "cmdLast.ToolTipText", &sVendaro_cmdLast_ToolTipText},
    {"frmVendaro", "cmdText.ToolTipText", &sVendaro_cmdText_ToolTipText},
    {"frmVendaro", "cmdPicture.ToolTipText", &sVendaro_cmdPicture_ToolTipText},
    {"frmVendaro", "cmdGrid.ToolTipText", &sVendaro_cmdGrid_ToolTipText},
    {"frmVendaro", "cmdZoomIn.ToolTipText", &sVendaro_cmdZoomIn_ToolTipText},
    {"frmVendaro", "cmdZoomOut.ToolTipText", &sVendaro_cmdZoomOut_ToolTipText},
    {"frmVendaro", "mnuSetStandardStyle.Caption", &sVendaro_mnuSetStandardStyle_Caption},
    {"frmVendaro", "mnuSetStandardRStyle.Caption", &sVendaro_mnuSetStandardRStyle_Caption},
    {"frmVendaro", "mnuSetStandardLeftStyle.Caption", &sVendaro_mnuSetStandardLeftStyle_Caption},
    {"frmVendaro", "mnuSetStandardRightStyle.Caption", &sVendaro_mnuSetStandardRightStyle_Caption},
    {"frmVendaro", "mnuSetStandardVStyle.Caption", &sVendaro_mnuSetStandardVStyle_Caption},
    {"frmVendaro", "mnuSetStandardInStyle.Caption", &sVendaro_mnuSetStandardInStyle_Caption},
    {"frmVendaro", "mnuSetStandardOutStyle.Caption", &sVendaro_mnuSetStandardOutStyle_Caption},
    {"frmVendaro", "mnuDeleteStyle.Caption", &sVendaro_mnuDeleteStyle_Caption},
    {"frmVendaro", "mnuMirStyleHor.Caption", &sVendaro_mnuMirStyleHor_Caption},
    {"frmVendaro", "mnuMirStyleVer.Caption", &sVendaro_mnuMirStyleVer_Caption},
    {"frmVendaro", "mnuAddBackground.Caption", &sVendaro_mnuAddBackground_Caption},
    {"frmVendaro", "mnuAddPanoramPic.Caption", &sVendaro_mnuAddPanoramPic_Caption},
    {"frmVendaro", "mnuEditPage.Caption", &sVendaro_mnuEditPage_Caption},
    {"frmVendaro", "mnuEditPage.Caption.Spread", &sVendaro_mnuEditPage_Caption_Spread},
    {"frmVendaro", "mnuDeletePage.Caption", &sVendaro_mnuDeletePage_Caption},
    {"frmVendaro", "mnuDeletePage.Caption.Spread", &sVendaro_mnuDeletePage_Caption_Spread},
    {"frmVendaro", "mnuCopyPage.Caption", &sVendaro_mnuCopyPage_Caption},
    {"frmVendaro", "mnuCopyPage.Caption.Spread", &sVendaro_mnuCopyPage_Caption_Spread},
    {"frmVendaro", "mnuCopyPage1.Caption", &sVendaro_mnuCopyPage1_Caption},
    {"frmVendaro", "mnuCopyPage1.Caption.Spread", &sVendaro_mnuCopyPage1_Caption_Spread},
    {"frmVendaro", "mnuCopyPageX.Caption", &sVendaro_mnuCopyPageX_Caption},
    {"frmVendaro", "mnuCopyPageX.Caption.Spread", &sVendaro_mnuCopyPageX_Caption_Spread},
    {"frmVendaro", "mnuCopyPage10.Caption", &sVendaro_mnuCopyPage10_Caption},
    {"frmVendaro", "mnuCopyPage10.Caption.Spread", &sVendaro_mnuCopyPage10_Caption_Spread},
    {"frmVendaro", "mnuCopyPageAll.Caption", &sVendaro_mnuCopyPageAll_Caption},
    {"frmVendaro", "mnuCopyPageAll.Caption.Spread", &sVendaro_mnuCopyPageAll_Caption_Spread},
    {"frmVendaro", "mnuCopyPageDifPos.Caption", &sVendaro_mnuCopyPageDifPos_Caption},
    {"frmVendaro", "mnuCopyRectoPage.Caption", &sVendaro_mnuCopyRectoPage_Caption},
    {"frmVendaro", "mnuCopyRectoPage1.Caption", &sVendaro_mnuCopyRectoPage1_Caption},
    {"frmVendaro", "mnuCopyRectoPageX.Caption", &sVendaro_mnuCopyRectoPageX_Caption},
    {"frmVendaro", "mnuCopyRectoPage10.Caption", &sVendaro_mnuCopyRectoPage10_Caption},
    {"frmVendaro", "mnuCopyRectoPageAll.Caption", &sVendaro_mnuCopyRectoPageAll_Caption},
    {"frmVendaro", "mnuCopyLeftPage.Caption", &sVendaro_mnuCopyLeftPage_Caption},
    {"frmVendaro", "mnuCopyLeftPage1.Caption", &sVendaro_mnuCopyLeftPage1_Caption},
    {"frmVendaro", "mnuCopyLeftPageX.Caption", &sVendaro_mnuCopyLeftPageX_Caption},
    {"frmVendaro", "mnuCopyLeftPage10.Caption", &sVendaro_mnuCopyLeftPage10_Caption},
    {"frmVendaro", "mnuCopyLeftPageAll.Caption", &sVendaro_mnuCopyLeftPageAll_Caption},
    {"frmVendaro", "mnuCopyRightPage.Caption", &sVendaro_mnuCopyRightPage_Caption},
    {"frmVendaro", "mnuCopyRightPage1.Caption", &sVendaro_mnuCopyRightPage1_Caption},
    {"frmVendaro", "mnuCopyRightPageX.Caption", &sVendaro_mnuCopyRightPageX_Caption},
    {"frmVendaro", "mnuCopyRightPage10.Caption", &sVendaro_mnuCopyRightPage10_Caption},
    {"frmVendaro", "mnuCopyRightPageAll.Caption", &sVendaro_mnuCopyRightPageAll_Caption},
    {"frmVendaro", "mnuCopyVersoPage.Caption", &sVendaro_mnuCopyVersoPage_Caption},
    {"frmVendaro", "mnuCopyVersoPage1.Caption", &sVendaro_mnuCopyVersoPage1_Caption},
    {"frmVendaro", "mnuCopyVersoPageX.Caption", &sVendaro_mnuCopyVersoPageX_Caption},
    {"frmVendaro", "mnuCopyVersoPage10.Caption", &sVendaro_mnuCopyVersoPage10_Caption},
    {"frmVendaro", "mnuCopyVersoPageAll.Caption", &sVendaro_mnuCopyVersoPageAll_Caption},
    {"frmVendaro", "mnuCopyInside.Caption", &sVendaro_mnuCopyInside_Caption},
    {"frmVendaro", "mnuCopyInside1.Caption", &sVendaro_mnuCopyInside1_Caption},
    {"frmVendaro", "mnuCopyInsideX.Caption", &sVendaro_mnuCopyInsideX_Caption},
    {"frmVendaro", "mnuCopyInside10.Caption", &sVendaro_mnuCopyInside10_Caption},
    {"frmVendaro", "mnuCopyInsideAll.Caption", &sVendaro_mnuCopyInsideAll_Caption},
    {"frmVendaro", "mnuCopyOutside.Caption", &sVendaro_mnuCopyOutside_Caption},
    {"frmVendaro", "mnuCopyOutside1.Caption", &sVendaro_mnuCopyOutside1_Caption},
    {"frmVendaro", "mnuCopyOutsideX.Caption", &sVendaro_mnuCopyOutsideX_Caption},
    {"frmVendaro", "mnuCopyOutside10.Caption", &sVendaro_mnuCopyOutside10_Caption},
    {"frmVendaro", "mnuCopyOutsideAll.Caption", &sVendaro_mnuCopyOutsideAll_Caption},
    {"frmVendaro", "mnuMoveFigure.Caption", &sVendaro_mnuMoveFigure_Caption},
    {"frmVendaro", "mnuMoveText.Caption", &sVendaro_mnuMoveText_Caption},
    {"frmVendaro", "mnuFixPosition.Caption", &sVendaro_mnuFixPosition_Caption},
    {"frmVendaro", "mnuChangeDimension.Caption", &sVendaro_mnuChangeDimension_Caption},
    {"frmVendaro", "mnuChangeWidth.Caption", &sVendaro_mnuChangeWidth_Caption},
    {"frmVendaro", "mnuChangeHeight.Caption", &sVendaro_mnuChangeHeight_Caption},
    {"frmVendaro", "mnuChangePosition.Caption", &sVendaro_mnuChangePosition_Caption},
    {"frmVendaro", "mnuChangeLeft.Caption", &sVendaro_mnuChangeLeft_Caption},
    {"frmVendaro", "mnuChangeRight.Caption", &sVendaro_mnuChangeRight_Caption},
    {"frmVendaro", "mnuChangeTop.Caption", &sVendaro_mnuChangeTop_Caption},
    {"frmVendaro", "mnuChangeBottom.Caption", &sVendaro_mnuChangeBottom_Caption},
    {"frmVendaro", "mnuShowCoords.Caption", &sVendaro_mnuShowCoords_Caption},
    {"frmVendaro", "mnuHideCoords.Caption", &sVendaro_mnuHideCoords_Caption},
    {"frmVendaro", "mnuEdtFigure.Caption", &sVendaro_mnuEdtFigure_Caption},
    {"frmVendaro", "mnuDelFigure.Caption", &sVendaro_mnuDelFigure_Caption},
    {"frmVendaro", "mnuDelPictureBox.Caption", &sVendaro_mnuDelPictureBox_Caption},
    {"frmVendaro", "mnuDelClipart.Caption", &sVendaro_mnuDelClipart_Caption},
    {"frmVendaro", "mnuCopyPictureBox.Caption", &sVendaro_mnuCopyPictureBox_Caption},
    {"frmVendaro", "mnuRotFig.Caption", &sVendaro_mnuRotFig_Caption},
    {"frmVendaro", "mnuFig2Front.Caption", &sVendaro_mnuFig2Front_Caption},
    {"frmVendaro", "mnuFig2Back.Caption", &sVendaro_mnuFig2Back_Caption},
    {"frmVendaro", "mnuCopyFigure.Caption", &sVendaro_mnuCopyFigure_Caption},
    {"frmVendaro", "mnuEditFigure.Caption", &sVendaro_mnuEditFigure_Caption},
    {"frmVendaro", "mnuRenmFig.Caption", &sVendaro_mnuRenmFig_Caption},
    {"frmVendaro", "mnuDelFig.Caption", &sVendaro_mnuDelFig_Caption},
    {"frmVendaro", "mnuRotate1.Caption", &sVendaro_mnuRotate1_Caption},
    {"frmVendaro", "mnuRotate2.Caption", &sVendaro_mnuRotate2_Caption},
    {"frmVendaro", "mnuEditText.Caption", &sVendaro_mnuEditText_Caption},
    {"frmVendaro", "mnuDeleteText.Caption", &sVendaro_mnuDeleteText_Caption},
    {"frmVendaro", "mnuDeleteTextbox.Caption", &sVendaro_mnuDeleteTextbox_Caption},
    {"frmVendaro", "mnuCopyTextbox.Caption", &sVendaro_mnuCopyTextbox_Caption},
    {"frmVendaro", "mnuRotTextbox1.Caption", &sVendaro_mnuRotTextbox1_Caption},
    {"frmVendaro", "mnuRotTextbox2.Caption", &sVendaro_mnuRotTextbox2_Caption},
    {"frmVendaro", "mnuChangeTransparency.Caption", &sVendaro_mnuChangeTransparency_Caption},
    {"frmVendaro", "mnuChangeColor.Caption", &sVendaro_mnuChangeColor_Caption},
    {"frmVendaro", "mnuChangeFillColor.Caption", &sVendaro_mnuChangeFillColor_Caption},
    {"frmVendaro", "mnuChangeBorderMovable.Caption", &sVendaro_mnuChangeBorderMovable_Caption},
    {"frmVendaro", "mnuFile.Caption", &sVendaro_mnuFile_Caption},
    {"frmVendaro", "mnuNew.Caption", &sVendaro_mnuNew_Caption},
    {"frmVendaro", "mnuOpen.Caption", &sVendaro_mnuOpen_Caption},
    {"frmVendaro", "mnuSave.Caption", &sVendaro_mnuSave_Caption},
    {"frmVendaro", "mnuSaveAs.Caption", &sVendaro_mnuSaveAs_Caption},
    {"frmVendaro", "mnuClose.Caption", &sVendaro_mnuClose_Caption},
    {"frmVendaro", "mnuRefresh.Caption", &sVendaro_mnuRefresh_Caption},
    {"frmVendaro", "mnuBatch1.Caption", &sVendaro_mnuBatch1_Caption},
    {"frmVendaro", "mnuBatch2.Caption", &sVendaro_mnuBatch2_Caption},
    {"frmVendaro", "mnuPrintPreview.Caption", &sVendaro_mnuPrintPreview_Caption},
    {"frmVendaro", "mnuOrder.Caption", &sVendaro_mnuOrder_Caption},
    {"frmVendaro", "mnuOrderInternet.Caption", &sVendaro_mnuOrderInternet_Caption},
    {"frmVendaro", "mnuOrderCD.Caption", &sVendaro_mnuOrderCD_Caption},
    {"frmVendaro", "mnuExit.Caption", &sVendaro_mnuExit_Caption},
    {"frmVendaro", "mnuEdit.Caption", &sVendaro_mnuEdit_Caption},
    {"frmVendaro", "mnuUndo.Caption", &sVendaro_mnuUndo_Caption},
    {"frmVendaro", "mnuRedo.Caption", &sVendaro_mnuRedo_Caption},
    {"frmVendaro", "mnuCopyPages.Caption", &sVendaro_mnuCopyPages_Caption},
    {"frmVendaro", "mnuCopyPages.Caption.Spread", &sVendaro_mnuCopyPages_Caption_Spread},
    {"frmVendaro", "mnuChangePages.Caption", &sVendaro_mnuChangePages_Caption},
    {"frmVendaro", "mnuChangePages.Caption.Spread", &sVendaro_mnuChangePages_Caption_Spread},
    {"frmVendaro", "mnuChangeBackground.Caption", &sVendaro_mnuChangeBackground_Caption},
    {"frmVendaro", "mnuChangeBackgrounds.Caption", &sVendaro_mnuChangeBackgrounds_Caption},
    {"frmVendaro", "mnuSaveStyle.Caption", &sVendaro_mnuSaveStyle_Caption},
    {"frmVendaro", "mnuSveStyle.Caption", &sVendaro_mnuSveStyle_Caption},
    {"frmVendaro", "mnuCreateStyle.Caption", &sVendaro_mnuCreateStyle_Caption},
    {"frmVendaro", "mnuCrtStyle.Caption", &sVendaro_mnuCrtStyle_Caption},
    {"frmVendaro", "mnuStartMonth.Caption", &sVendaro_mnuStartMonth_Caption},
    {"frmVendaro", "mnuChooseFillColor.Caption", &sVendaro_mnuChooseFillColor_Caption},
    {"frmVendaro", "mnuChangeBorders.Caption", &sVendaro_mnuChangeBorders_Caption},
    {"frmVendaro", "mnuChangeBordersTxt.Caption", &sVendaro_mnuChangeBordersTxt_Caption},
    {"frmVendaro", "mnuChangeBorder.Caption", &sVendaro_mnuChangeBorder_Caption},
    {"frmVendaro", "mnuChangeBorderTxt.Caption", &sVendaro_mnuChangeBorderTxt_Caption},
    {"frmVendaro", "mnuChangePrinting.Caption", &sVendaro_mnuChangePrinting_Caption},
    {"frmVendaro", "mnuChangeCover.Caption", &sVendaro_mnuChangeCover_Caption},
    {"frmVendaro", "mnuChangeBinding.Caption", &sVendaro_mnuChangeBinding_Caption},
    {"frmVendaro", "mnuStandardStyle.Caption", &sVendaro_mnuStandardStyle_Caption},
    {"frmVendaro", "mnuOptions.Caption", &sVendaro_mnuOptions_Caption},
    {"frmVendaro", "mnuWizard.Caption", &sVendaro_mnuWizard_Caption},
    {"frmVendaro", "mnuThumbnails.Caption", &sVendaro_mnuThumbnails_Caption},
    {"frmVendaro", "mnuStyles.Caption", &sVendaro_mnuStyles_Caption},
    {"frmVendaro", "mnuToolbar.Caption", &sVendaro_mnuToolbar_Caption},
    {"frmVendaro", "mnuThumbsPos.Caption", &sVendaro_mnuThumbsPos_Caption},
    {"frmVendaro", "mnuDwnldBackgrounds.Caption", &sVendaro_mnuDwnldBackgrounds_Caption},
    {"frmVendaro", "mnuDwnldStyles.Caption", &sVendaro_mnuDwnldStyles_Caption},
    {"frmVendaro", "mnuSettings.Caption", &sVendaro_mnuSettings_Caption},
    {"frmVendaro", "mnuHelp.Caption", &sVendaro_mnuHelp_Caption},
    {"frmVendaro", "mnuQuickstart.Caption", &sVendaro_mnuQuickstart_Caption},
    {"frmVendaro", "mnuSite.Caption", &sVendaro_mnuSite_Caption},
    {"frmVendaro", "mnuAbout.Caption", &sVendaro_mnuAbout_Caption},
    {"frmVendaro", "TabStrip1.Tab1", &sVendaro_TabStrip1_Tab1},
    {"frmBackground", "Me.Caption1", &sBackground_Me_Caption1},
    {"frmBackground", "Me.Caption2", &sBackground_Me_Caption2},
    {"frmBackground", "lblBackground.Caption", &sBackground_lblBackground_Caption},
    {"frmBackground", "cmdAddBackground.Caption", &sBackground_cmdAddBackground_Caption},
    {"frmBackground", "cmdAddBackground.ToolTipText", &sBackground_cmdAddBackground_ToolTipText},
    {"frmBackground", "frmTransparency.Caption", &sBackground_frmTransparency_Caption},
    {"frmBackground", "lblOpaque.Caption", &sBackground_lblOpaque_Caption},
    {"frmBackground", "lblTransparent.Caption", &sBackground_lblTransparent_Caption},
    {"frmBackground", "lblPaperColor.Caption", &sBackground_lblPaperColor_Caption},
    {"frmBackground", "cmdPaperColor.Caption", &sBackground_cmdPaperColor_Caption},
    {"frmBackground", "cmdPaperColor.ToolTipText", &sBackground_cmdPaperColor_ToolTipText},
    {"frmBackground", "lblGradient.Caption", &sBackground_lblGradient_Caption},
    {"frmBackground", "cmdGradient1.ToolTipText", &sBackground_cmdGradient1_ToolTipText},
    {"frmBackground", "cmdGradient2.ToolTipText", &sBackground_cmdGradient2_ToolTipText},
    {"frmBackground", "optOrientation(0).ToolTipText", &sBackground_optOrientation0_ToolTipText},
    {"frmBackground", "optOrientation(1).ToolTipText", &sBackground_optOrientation1_ToolTipText},
    {"frmBackground", "lblPattern.Caption", &sBackground_lblPattern_Caption},
    {"frmBackground", "chkAll.Caption", &sBackground_chkAll_Caption},
    {"frmBackground", "chkAllRectos.Caption", &sBackground_chkAllRectos_Caption},
    {"frmBackground", "chkAllVersos.Caption", &sBackground_chkAllVersos_Caption},
    {"frmBackground", "cmdOK.Caption", &sBackground_cmdOK_Caption},
    {"frmBackground", "cmdCancel.Caption", &sBackground_cmdCancel_Caption},
    {"frmBackground", "mnuDeleteBackground.Caption", &sBackground_mnuDeleteBackground_Caption},
    {"frmBinding", "Me.Caption", &sBinding_Me_Caption},
    {"frmBinding", "frmChangeBinding.Caption", &sBinding_frmChangeBinding_Caption},
    {"frmBinding", "optChangeBinding(0).Caption", &sBinding_optChangeBinding0_Caption},
    {"frmBinding", "optChangeBinding(1).Caption", &sBinding_optChangeBinding1_Caption},
    {"frmBinding", "optChangeBinding(2).Caption", &sBinding_optChangeBinding2_Caption},
    {"frmBinding", "cmdOK.Caption", &sBinding_cmdOK_Caption},
    {"frmBinding", "cmdCancel.Caption", &sBinding_cmdCancel_Caption},
    {"frmBorder", "Me.Caption1", &sBorder_Me_Caption1},
    {"frmBorder", "Me.Caption2", &sBorder_Me_Caption2},
    {"frmBorder", "frmBrdr.Caption", &sBorder_frmBrdr_Caption},
    {"frmBorder", "chkRoundRect.Caption", &sBorder_chkRoundRect_Caption},
    {"frmBorder", "chkShadow.Caption", &sBorder_chkShadow_Caption},
    {"frmBorder", "chkAll.Caption", &sBorder_chkAll_Caption},
    {"frmBorder", "chkAllPage.Caption", &sBorder_chkAllPage_Caption},
    {"frmBorder", "cmbWidth.ToolTipText", &sBorder_cmbWidth_ToolTipText},
    {"frmBorder", "cmdColor.ToolTipText", &sBorder_cmdColor_ToolTipText},
    {"frmBorder", "cmdOK.Caption", &sBorder_cmdOK_Caption},
    {"frmBorder", "cmdCancel.Caption", &sBorder_cmdCancel_Caption},
    {"frmBorderTxt", "Me.Caption1", &sBorderTxt_Me_Caption1},
    {"frmBorderTxt", "Me.Caption2", &sBorderTxt_Me_Caption2},
    {"frmBorderTxt", "frmBrdr.Caption", &sBorderTxt_frmBrdr_Caption},
    {"frmBorderTxt", "chkAll.Caption", &sBorderTxt_chkAll_Caption},
    {"frmBorderTxt", "chkAllPage.Caption", &sBorderTxt_chkAllPage_Caption},
    {"frmBorderTxt", "cmbWidth.ToolTipText", &sBorderTxt_cmbWidth_ToolTipText},
    {"frmBorderTxt", "cmdColor.ToolTipText", &sBorderTxt_cmdColor_ToolTipText},
    {"frmBorderTxt", "lblBackgroundcolor.Caption", &sBorderTxt_lblBackgroundcolor_Caption},
    {"frmBorderTxt", "cmdBackgroundcolor.ToolTipText", &sBorderTxt_cmdBackgroundcolor_ToolTipText},
    {"frmBorderTxt", "cmdOK.Caption", &sBorderTxt_cmdOK_Caption},
    {"frmBorderTxt", "cmdCancel.Caption", &sBorderTxt_cmdCancel_Caption},
    {"frmColor", "Me.Caption", &sColor_Me_Caption},
    {"frmColor", "lblColor.Caption", &sColor_lblColor_Caption},
    {"frmColor", "chkAll.Caption", &sColor_chkAll_Caption},
    {"frmColor", "cmdColor.ToolTipText", &sColor_cmdColor_ToolTipText},
    {"frmColor", "cmdOK.Caption", &sColor_cmdOK_Caption},
    {"frmColor", "cmdCancel.Caption", &sColor_cmdCancel_Caption},
    {"frmCopyPages", "Me.Caption", &sCopyPages_Me_Caption},
    {"frmCopyPages", "Me.Caption.Spread", &sCopyPages_Me_Caption_Spread},
    {"frmCopyPages", "lblSource.Caption", &sCopyPages_lblSource_Caption},
    {"frmCopyPages", "lblSource.Caption.Spread", &sCopyPages_lblSource_Caption_Spread},
    {"frmCopyPages", "lblDestination.Caption", &sCopyPages_lblDestination_Caption},
    {"frmCopyPages", "lblDestination.Caption.Spread", &sCopyPages_lblDestination_Caption_Spread},
    {"frmCopyPages", "lblBrowse.Caption", &sCopyPages_lblBrowse_Caption},
    {"frmCopyPages", "cmdBrowse.Caption", &sCopyPages_cmdBrowse_Caption},
    {"frmCopyPages", "cmdOK.Caption", &sCopyPages_cmdOK_Caption},
    {"frmCopyPages", "cmdCancel.Caption", &sCopyPages_cmdCancel_Caption},
    {"frmCover", "Me.Caption", &sCover_Me_Caption},
    {"frmCover", "frmChangeCover.Caption", &sCover_frmChangeCover_Caption},
    {"frmCover", "optChangeCover(0).Caption", &sCover_optChangeCover0_Caption},
    {"frmCover", "optChangeCover(1).Caption", &sCover_optChangeCover1_Caption},
    {"frmCover", "optChangeCover(2).Caption", &sCover_optChangeCover2_Caption},
    {"frmCover", "cmdOK.Caption", &sCover_cmdOK_Caption},
    {"frmCover", "cmdCancel.Caption", &sCover_cmdCancel_Caption},
    {"frmCreateStyle", "Me.Caption", &sCreateStyle_Me_Caption},
    {"frmCreateStyle", "lblRows.Caption", &sCreateStyle_lblRows_Caption},
    {"frmCreateStyle", "lblCols.Caption", &sCreateStyle_lblCols_Caption},
    {"frmCreateStyle", "lblFromSide.Caption", &sCreateStyle_lblFromSide_Caption},
    {"frmCreateStyle", "lblBetweenFrames.Caption", &sCreateStyle_lblBetweenFrames_Caption},
    {"frmCreateStyle", "chkMargin.Caption", &sCreateStyle_chkMargin_Caption},
    {"frmCreateStyle", "cmdOK.Caption", &sCreateStyle_cmdOK_Caption},
    {"frmCreateStyle", "cmdCancel.Caption", &sCreateStyle_cmdCancel_Caption},
    {"frmNew1", "Me.Caption", &sNew1_Me_Caption},
    {"frmNew1", "lblName.Caption", &sNew1_lblName_Caption},
    {"frmNew1", "txtName.ToolTipText", &sNew1_txtName_ToolTipText},
    {"frmNew1", "frmNewType.Caption", &sNew1_frmNewType_Caption},
    {"frmNew1", "optNewType(0).Caption", &sNew1_optNewType0_Caption},
    {"frmNew1", "optNewType(1).Caption", &sNew1_optNewType1_Caption},
    {"frmNew1", "optNewType(2).Caption", &sNew1_optNewType2_Caption},
    {"frmNew1", "optNewType(3).Caption", &sNew1_optNewType3_Caption},
    {"frmNew1", "optNewType(4).Caption", &sNew1_optNewType4_Caption},
    {"frmNew1", "optNewType(5).Caption", &sNew1_optNewType5_Caption},
    {"frmNew1", "optNewType(6).Caption", &sNew1_optNewType6_Caption},
    {"frmNew1", "optNewType(7).Caption", &sNew1_optNewType7_Caption},
    {"frmNew1", "optNewType(8).Caption", &sNew1_optNewType8_Caption},
    {"frmNew1", "optNewType(9).Caption", &sNew1_optNewType9_Caption},
    {"frmNew1", "lblPrices.Caption", &sNew1_lblPrices_Caption},
    {"frmNew1", "lblPrices.ToolTipText", &sNew1_lblPrices_ToolTipText},
    {"frmNew1", "cmdBack.Caption", &sNew1_cmdBack_Caption},
    {"frmNew1", "cmdCancel.Caption", &sNew1_cmdCancel_Caption},
    {"frmNew1", "cmdNext.Caption", &sNew1_cmdNext_Caption},
    {"frmNew2A", "Me.Caption", &sNew2A_Me_Caption},
    {"frmNew2A", "frmNewFormat.Caption", &sNew2A_frmNewFormat_Caption},
    {"frmNew2A", "optNewFormat(0).Caption", &sNew2A_optNewFormat0_Caption},
    {"frmNew2A", "optNewFormat(1).Caption", &sNew2A_optNewFormat1_Caption},
    {"frmNew2A", "optNewFormat(2).Caption", &sNew2A_optNewFormat2_Caption},
    {"frmNew2A", "optNewFormat(3).Caption", &sNew2A_optNewFormat3_Caption},
    {"frmNew2A", "optNewFormat(4).Caption", &sNew2A_optNewFormat4_Caption},
    {"frmNew2A", "optNewFormat(5).Caption", &sNew2A_optNewFormat5_Caption},
    {"frmNew2A", "optNewFormat(6).Caption", &sNew2A_optNewFormat6_Caption},
    {"frmNew2A", "optNewFormat(7).Caption", &sNew2A_optNewFormat7_Caption},
    {"frmNew2A", "lblPrices.Caption", &sNew2A_lblPrices_Caption},
    {"frmNew2A", "lblPrices.ToolTipText", &sNew2A_lblPrices_ToolTipText},
    {"frmNew2A", "cmdBack.Caption", &sNew2A_cmdBack_Caption},
    {"frmNew2A", "cmdCancel.Caption", &sNew2A_cmdCancel_Caption},
    {"frmNew2A", "cmdNext.Caption", &sNew2A_cmdNext_Caption},
    {"frmNew2A_CRD", "Me.Caption", &sNew2A_CRD_Me_Caption},
    {"frmNew2A_CRD", "frmNewFormat.Caption", &sNew2A_CRD_frmNewFormat_Caption},
    {"frmNew2A_CRD", "optNewFormat(0).Caption", &sNew2A_CRD_optNewFormat0_Caption},
    {"frmNew2A_CRD", "optNewFormat(1).Caption", &sNew2A_CRD_optNewFormat1_Caption},
    {"frmNew2A_CRD", "optNewFormat(2).Caption", &sNew2A_CRD_optNewFormat2_Caption},
    {"frmNew2A_CRD", "optNewFormat(3).Caption", &sNew2A_CRD_optNewFormat3_Caption},
    {"frmNew2A_CRD", "optNewFormat(4).Caption", &sNew2A_CRD_optNewFormat4_Caption},
    {"frmNew2A_CRD", "lblPrices.Caption", &sNew2A_CRD_lblPrices_Caption},
    {"frmNew2A_CRD", "lblPrices.ToolTipText", &sNew2A_CRD_lblPrices_ToolTipText},
    {"frmNew2A_CRD", "cmdBack.Caption", &sNew2A_CRD_cmdBack_Caption},
    {"frmNew2A_CRD", "cmdCancel.Caption", &sNew2A_CRD_cmdCancel_Caption},
    {"frmNew2A_CRD", "cmdNext.Caption", &sNew2A_CRD_cmdNext_Caption},
    {"frmNew2AG", "Me.Caption", &sNew2AG_Me_Caption},
    {"frmNew2AG", "frmSize.Caption", &sNew2AG_frmSize_Caption},
    {"frmNew2AG", "optSize(0).Caption", &sNew2AG_optSize0_Caption},
    {"frmNew2AG", "optSize(1).Caption", &sNew2AG_optSize1_Caption},
    {"frmNew2AG", "lblPrices.Caption", &sNew2AG_lblPrices_Caption},
    {"frmNew2AG", "lblPrices.ToolTipText", &sNew2AG_lblPrices_ToolTipText},
    {"frmNew2AG", "cmdBack.Caption", &sNew2AG_cmdBack_Caption},
    {"frmNew2AG", "cmdCancel.Caption", &sNew2AG_cmdCancel_Caption},
    {"frmNew2AG", "cmdNext.Caption", &sNew2AG_cmdNext_Caption},
    {"frmNew2CRD", "Me.Caption", &sNew2CRD_Me_Caption},
    {"frmNew2CRD", "frmNewFormat.Caption", &sNew2CRD_frmNewFormat_Caption},
    {"frmNew2CRD", "optNewFormat(0).Caption", &sNew2CRD_optNewFormat0_Caption},
    {"frmNew2CRD", "optNewFormat(1).Caption", &sNew2CRD_optNewFormat1_Caption},
    {"frmNew2CRD", "optNewFormat(2).Caption", &sNew2CRD_optNewFormat2_Caption},
    {"frmNew2CRD", "optNewFormat(3).Caption", &sNew2CRD_optNewFormat3_Caption},
    {"frmNew2CRD", "optNewFormat(4).Caption", &sNew2CRD_optNewFormat4_Caption},
    {"frmNew2CRD", "optNewFormat(5).Caption", &sNew2CRD_optNewFormat5_Caption},
    {"frmNew2CRD", "optNewFormat(6).Caption", &sNew2CRD_optNewFormat6_Caption},
    {"frmNew2CRD", "optNewFormat(7).Caption", &sNew2CRD_optNewFormat7_Caption},
    {"frmNew2CRD", "optNewFormat(8).Caption", &sNew2CRD_optNewFormat8_Caption},
    {"frmNew2CRD", "optNewFormat(9).Caption", &sNew2CRD_optNewFormat9_Caption},
    {"frmNew2CRD", "lblPrices.Caption", &sNew2CRD_lblPrices_Caption},
    {"frmNew2CRD", "lblPrices.ToolTipText", &sNew2CRD_lblPrices_ToolTipText},
    {"frmNew2CRD", "cmdBack.Caption", &sNew2CRD_cmdBack_Caption},
    {"frmNew2CRD", "cmdCancel.Caption", &sNew2CRD_cmdCancel_Caption},
    {"frmNew2CRD", "cmdNext.Caption", &sNew2CRD_cmdNext_Caption},
    {"frmNew2CV", "Me.Caption", &sNew2CV_Me_Caption},
    {"frmNew2CV", "frmNewFormat.Caption", &sNew2CV_frmNewFormat_Caption},
    {"frmNew2CV", "optNewFormat(0).Caption", &sNew2CV_optNewFormat0_Caption},
    {"frmNew2CV", "optNewFormat(1).Caption", &sNew2CV_optNewFormat1_Caption},
    {"frmNew2CV", "optNewFormat(2).Caption", &sNew2CV_optNewFormat2_Caption},
    {"frmNew2CV", "optNewFormat(3).Caption", &sNew2CV_optNewFormat3_Caption},
    {"frmNew2CV", "optNewFormat(4).Caption", &sNew2CV_optNewFormat4_Caption},
    {"frmNew2CV", "lblPrices.Caption", &sNew2CV_lblPrices_Caption},
    {"frmNew2CV", "lblPrices.ToolTipText", &sNew2CV_lblPrices_ToolTipText},
    {"frmNew2CV", "cmdBack.Caption", &sNew2CV_cmdBack_Caption},
    {"frmNew2CV", "cmdCancel.Caption", &sNew2CV_cmdCancel_Caption},
    {"frmNew2CV", "cmdNext.Caption", &sNew2CV_cmdNext_Caption},
    {"frmNew2DB", "Me.Caption", &sNew2DB_Me_Caption},
    {"frmNew2DB", "frmNewFormat.Caption", &sNew2DB_frmNewFormat_Caption},
    {"frmNew2DB", "optNewFormat(0).Caption", &sNew2DB_optNewFormat0_Caption},
    {"frmNew2DB", "optNewFormat(1).Caption", &sNew2DB_optNewFormat1_Caption},
    {"frmNew2DB", "optNewFormat(2).Caption", &sNew2DB_optNewFormat2_Caption},
    {"frmNew2DB", "optNewFormat(3).Caption", &sNew2DB_optNewFormat3_Caption},
    {"frmNew2DB", "optNewFormat(4).Caption", &sNew2DB_optNewFormat4_Caption},
    {"frmNew2DB", "lblPrices.Caption", &sNew2DB_lblPrices_Caption},
    {"frmNew2DB", "lblPrices.ToolTipText", &sNew2DB_lblPrices_ToolTipText},
    {"frmNew2DB", "cmdBack.Caption", &sNew2DB_cmdBack_Caption},
    {"frmNew2DB", "cmdCancel.Caption", &sNew2DB_cmdCancel_Caption},
    {"frmNew2DB", "cmdNext.Caption", &sNew2DB_cmdNext_Caption},
    {"frmNew2PX", "Me.Caption", &sNew2PX_Me_Caption},
    {"frmNew2PX", "frmNewFormat.Caption", &sNew2PX_frmNewFormat_Caption},
    {"frmNew2PX", "optNewFormat(0).Caption", &sNew2PX_optNewFormat0_Caption},
    {"frmNew2PX", "optNewFormat(1).Caption", &sNew2PX_optNewFormat1_Caption},
    {"frmNew2PX", "optNewFormat(2).Caption", &sNew2PX_optNewFormat2_Caption},
    {"frmNew2PX", "optNewFormat(3).Caption", &sNew2PX_optNewFormat3_Caption},
    {"frmNew2PX", "optNewFormat(4).Caption", &sNew2PX_optNewFormat4_Caption},
    {"frmNew2PX", "lblPrices.Caption", &sNew2PX_lblPrices_Caption},
    {"frmNew2PX", "lblPrices.ToolTipText", &sNew2PX_lblPrices_ToolTipText},
    {"frmNew2PX", "cmdBack.Caption", &sNew2PX_cmdBack_Caption},
    {"frmNew2PX", "cmdCancel.Caption", &sNew2PX_cmdCancel_Caption},
    {"frmNew2PX", "cmdNext.Caption", &sNew2PX_cmdNext_Caption},
    {"frmNew2PT", "Me.Caption", &sNew2PT_Me_Caption},
    {"frmNew2PT", "frmNewFormat.Caption", &sNew2PT_frmNewFormat_Caption},
    {"frmNew2PT", "optNewFormat(0).Caption", &sNew2PT_optNewFormat0_Caption},
    {"frmNew2PT", "optNewFormat(1).Caption", &sNew2PT_optNewFormat1_Caption},
    {"frmNew2PT", "optNewFormat(2).Caption", &sNew2PT_optNewFormat2_Caption},
    {"frmNew2PT", "optNewFormat(3).Caption", &sNew2PT_optNewFormat3_Caption},
    {"frmNew2PT", "optNewFormat(4).Caption", &sNew2PT_optNewFormat4_Caption},
    {"frmNew2PT", "lblPrices.Caption", &sNew2PT_lblPrices_Caption},
    {"frmNew2PT", "lblPrices.ToolTipText", &sNew2PT_lblPrices_ToolTipText},
    {"frmNew2PT", "cmdBack.Caption", &sNew2PT_cmdBack_Caption},
    {"frmNew2PT", "cmdCancel.Caption", &sNew2PT_cmdCancel_Caption},
    {"frmNew2PT", "cmdNext.Caption", &sNew2PT_cmdNext_Caption},
    {"frmNew2KAL", "Me.Caption", &sNew2KAL_Me_Caption},
    {"frmNew2KAL", "frmNewFormat.Caption", &sNew2KAL_frmNewFormat_Caption},
    {"frmNew2KAL", "optNewFormat(0).Caption", &sNew2KAL_optNewFormat0_Caption},
    {"frmNew2KAL", "optNewFormat(1).Caption", &sNew2KAL_optNewFormat1_Caption},
    {"frmNew2KAL", "optNewFormat(2).Caption", &sNew2KAL_optNewFormat2_Caption},
    {"frmNew2KAL", "optNewFormat(3).Caption", &sNew2KAL_optNewFormat3_Caption},
    {"frmNew2KAL", "lblPrices.Caption", &sNew2KAL_lblPrices_Caption},
    {"frmNew2KAL", "lblPrices.ToolTipText", &sNew2KAL_lblPrices_ToolTipText},
    {"frmNew2KAL", "cmdBack.Caption", &sNew2KAL_cmdBack_Caption},
    {"frmNew2KAL", "cmdCancel.Caption", &sNew2KAL_cmdCancel_Caption},
    {"frmNew2KAL", "cmdNext.Caption", &sNew2KAL_cmdNext_Caption},
    {"frmNew2POSTER", "Me.Caption", &sNew2POSTER_Me_Caption},
    {"frmNew2POSTER", "frmOrientation.Caption", &sNew2POSTER_frmOrientation_Caption},
    {"frmNew2POSTER", "optOrientation(0).Caption", &sNew2POSTER_optOrientation0_Caption},
    {"frmNew2POSTER", "optOrientation(1).Caption", &sNew2POSTER_optOrientation1_Caption},
    {"frmNew2POSTER", "optOrientation(2).Caption", &sNew2POSTER_optOrientation2_Caption},
    {"frmNew2POSTER", "lblPrices.Caption", &sNew2POSTER_lblPrices_Caption},
    {"frmNew2POSTER", "lblPrices.ToolTipText", &sNew2POSTER_lblPrices_ToolTipText},
    {"frmNew2POSTER", "cmdBack.Caption", &sNew2POSTER_cmdBack_Caption},
    {"frmNew2POSTER", "cmdCancel.Caption", &sNew2POSTER_cmdCancel_Caption},
    {"frmNew2POSTER", "cmdNext.Caption", &sNew2POSTER_cmdNext_Caption},
    {"frmNew2PS", "Me.Caption", &sNew2PS_Me_Caption},
    {"frmNew2PS", "frmNewFormat.Caption", &sNew2PS_frmNewFormat_Caption},
    {"frmNew2PS", "optNewFormat(0).Caption", &sNew2PS_optNewFormat0_Caption},
    {"frmNew2PS", "optNewFormat(1).Caption", &sNew2PS_optNewFormat1_Caption},
    {"frmNew2PS", "optNewFormat(2).Caption", &sNew2PS_optNewFormat2_Caption},
    {"frmNew2PS", "lblPrices.Caption", &sNew2PS_lblPrices_Caption},
    {"frmNew2PS", "lblPrices.ToolTipText", &sNew2PS_lblPrices_ToolTipText},
    {"frmNew2PS", "cmdBack.Caption", &sNew2PS_cmdBack_Caption},
    {"frmNew2PS", "cmdCancel.Caption", &sNew2PS_cmdCancel_Caption},
    {"frmNew2PS", "cmdNext.Caption", &sNew2PS_cmdNext_Caption},
    {"frmNew2S", "Me.Caption", &sNew2S_Me_Caption},
    {"frmNew2S", "frmSize.Caption", &sNew2S_frmSize_Caption},
    {"frmNew2S", "optSize(0).Caption", &sNew2S_optSize0_Caption},
    {"frmNew2S", "optSize(1).Caption", &sNew2S_optSize1_Caption},
    {"frmNew2S", "optSize(2).Caption", &sNew2S_optSize2_Caption},
    {"frmNew2S", "optSize(3).Caption", &sNew2S_optSize3_Caption},
    {"frmNew2S", "optSize(4).Caption", &sNew2S_optSize4_Caption},
    {"frmNew2S", "optSize(5).Caption", &sNew2S_optSize5_Caption},
    {"frmNew2S", "optSize(6).Caption", &sNew2S_optSize6_Caption},
    {"frmNew2S", "optSize(7).Caption", &sNew2S_optSize7_Caption},
    {"frmNew2S", "lblPrices.Caption", &sNew2S_lblPrices_Caption},
    {"frmNew2S", "lblPrices.ToolTipText", &sNew2S_lblPrices_ToolTipText},
    {"frmNew2S", "cmdBack.Caption", &sNew2S_cmdBack_Caption},
    {"frmNew2S", "cmdCancel.Caption", &sNew2S_cmdCancel_Caption},
    {"frmNew2S", "cmdNext.Caption", &sNew2S_cmdNext_Caption},
    {"frmNew3A", "Me.Caption", &sNew3A_Me_Caption},
    {"frmNew3A", "frmNewFinish.Caption", &sNew3A_frmNewFinish_Caption},
    {"frmNew3A", "lblPrices.Caption", &sNew3A_lblPrices_Caption},
    {"frmNew3A", "lblPrices.ToolTipText", &sNew3A_lblPrices_ToolTipText},
    {"frmNew3A", "cmdBack.Caption", &sNew3A_cmdBack_Caption},
    {"frmNew3A", "cmdCancel.Caption", &sNew3A_cmdCancel_Caption},
    {"frmNew3A", "cmdNext.Caption", &sNew3A_cmdNext_Caption},
    {"frmNew3A_CRD", "Me.Caption", &sNew3A_CRD_Me_Caption},
    {"frmNew3A_CRD", "lblPages.Caption", &sNew3A_CRD_lblPages_Caption},
    {"frmNew3A_CRD", "lblExample.Caption", &sNew3A_CRD_lblExample_Caption},
    {"frmNew3A_CRD", "lblRemark.Caption", &sNew3A_CRD_lblRemark_Caption},
    {"frmNew3A_CRD", "frmNewOrientation.Caption", &sNew3A_CRD_frmNewOrientation_Caption},
    {"frmNew3A_CRD", "optNewOrientation(0).Caption", &sNew3A_CRD_optNewOrientation0_Caption},
    {"frmNew3A_CRD", "optNewOrientation(1).Caption", &sNew3A_CRD_optNewOrientation1_Caption},
    {"frmNew3A_CRD", "lblPrices.Caption", &sNew3A_CRD_lblPrices_Caption},
    {"frmNew3A_CRD", "lblPrices.ToolTipText", &sNew3A_CRD_lblPrices_ToolTipText},
    {"frmNew3A_CRD", "cmdBack.Caption", &sNew3A_CRD_cmdBack_Caption},
    {"frmNew3A_CRD", "cmdCancel.Caption", &sNew3A_CRD_cmdCancel_Caption},
    {"frmNew3A_CRD", "cmdNext.Caption", &sNew3A_CRD_cmdNext_Caption},
    {"frmNew3AG", "Me.Caption", &sNew3AG_Me_Caption},
    {"frmNew3AG", "frmChangeCover.Caption", &sNew3AG_frmChangeCover_Caption},
    {"frmNew3AG", "optChangeCover(0).Caption", &sNew3AG_optChangeCover0_Caption},
    {"frmNew3AG", "optChangeCover(1).Caption", &sNew3AG_optChangeCover1_Caption},
    {"frmNew3AG", "optChangeCover(2).Caption", &sNew3AG_optChangeCover2_Caption},
    {"frmNew3AG", "lblPrices.Caption", &sNew3AG_lblPrices_Caption},
    {"frmNew3AG", "lblPrices.ToolTipText", &sNew3AG_lblPrices_ToolTipText},
    {"frmNew3AG", "cmdBack.Caption", &sNew3AG_cmdBack_Caption},
    {"frmNew3AG", "cmdCancel.Caption", &sNew3AG_cmdCancel_Caption},
    {"frmNew3AG", "cmdNext.Caption", &sNew3AG_cmdNext_Caption},
    {"frmNew3CRD", "Me.Caption", &sNew3CRD_Me_Caption},
    {"frmNew3CRD", "frmOrientation.Caption", &sNew3CRD_frmOrientation_Caption},
    {"frmNew3CRD", "optOrientation(0).Caption", &sNew3CRD_optOrientation0_Caption},
    {"frmNew3CRD", "optOrientation(1).Caption", &sNew3CRD_optOrientation1_Caption},
    {"frmNew3CRD", "lblPrices.Caption", &sNew3CRD_lblPrices_Caption},
    {"frmNew3CRD", "lblPrices.ToolTipText", &sNew3CRD_lblPrices_ToolTipText},
    {"frmNew3CRD", "cmdBack.Caption", &sNew3CRD_cmdBack_Caption},
    {"frmNew3CRD", "cmdCancel.Caption", &sNew3CRD_cmdCancel_Caption},
    {"frmNew3CRD", "cmdNext.Caption", &sNew3CRD_cmdNext_Caption},
    {"frmNew3CV", "Me.Caption", &sNew3CV_Me_Caption},
    {"frmNew3CV", "frmOrientation.Caption", &sNew3CV_frmOrientation_Caption},
    {"frmNew3CV", "optOrientation(0).Caption", &sNew3CV_optOrientation0_Caption},
    {"frmNew3CV", "optOrientation(1).Caption", &sNew3CV_optOrientation1_Caption},
    {"frmNew3CV", "lblPrices.Caption", &sNew3CV_lblPrices_Caption},
    {"frmNew3CV", "lblPrices.ToolTipText", &sNew3CV_lblPrices_ToolTipText},
    {"frmNew3CV", "cmdBack.Caption", &sNew3CV_cmdBack_Caption},
    {"frmNew3CV", "cmdCancel.Caption", &sNew3CV_cmdCancel_Caption},
    {"frmNew3CV", "cmdNext.Caption", &sNew3CV_cmdNext_Caption},
    {"frmNew3DB", "Me.Caption", &sNew3DB_Me_Caption},
    {"frmNew3DB", "frmOrientation.Caption", &sNew3DB_frmOrientation_Caption},
    {"frmNew3DB", "optOrientation(0).Caption", &sNew3DB_optOrientation0_Caption},
    {"frmNew3DB", "optOrientation(1).Caption", &sNew3DB_optOrientation1_Caption},
    {"frmNew3DB", "lblPrices.Caption", &sNew3DB_lblPrices_Caption},
    {"frmNew3DB", "lblPrices.ToolTipText", &sNew3DB_lblPrices_ToolTipText},
    {"frmNew3DB", "cmdBack.Caption", &sNew3DB_cmdBack_Caption},
    {"frmNew3DB", "cmdCancel.Caption", &sNew3DB_cmdCancel_Caption},
    {"frmNew3DB", "cmdNext.Caption", &sNew3DB_cmdNext_Caption},
    {"frmNew3PX", "Me.Caption", &sNew3PX_Me_Caption},
    {"frmNew3PX", "frmOrientation.Caption", &sNew3PX_frmOrientation_Caption},
    {"frmNew3PX", "optOrientation(0).Caption", &sNew3PX_optOrientation0_Caption},
    {"frmNew3PX", "optOrientation(1).Caption", &sNew3PX_optOrientation1_Caption},
    {"frmNew3PX", "lblPrices.Caption", &sNew3PX_lblPrices_Caption},
    {"frmNew3PX", "lblPrices.ToolTipText", &sNew3PX_lblPrices_ToolTipText},
    {"frmNew3PX", "cmdBack.Caption", &sNew3PX_cmdBack_Caption},
    {"frmNew3PX", "cmdCancel.Caption", &sNew3PX_cmdCancel_Caption},
    {"frmNew3PX", "cmdNext.Caption", &sNew3PX_cmdNext_Caption},
    {"frmNew3PT", "Me.Caption", &sNew3PT_Me_Caption},
    {"frmNew3PT", "frmOrientation.Caption", &sNew3PT_frmOrientation_Caption},
    {"frmNew3PT", "optOrientation(0).Caption", &sNew3PT_optOrientation0_Caption},
    {"frmNew3PT", "optOrientation(1).Caption", &sNew3PT_optOrientation1_Caption},
    {"frmNew3PT", "lblPrices.Caption", &sNew3PT_lblPrices_Caption},
    {"frmNew3PT", "lblPrices.ToolTipText", &sNew3PT_lblPrices_ToolTipText},
    {"frmNew3PT", "cmdBack.Caption", &sNew3PT_cmdBack_Caption},
    {"frmNew3PT", "cmdCancel.Caption", &sNew3PT_cmdCancel_Caption},
    {"frmNew3PT", "cmdNext.Caption", &sNew3PT_cmdNext_Caption},
    {"frmNew3KAL", "Me.Caption", &sNew3KAL_Me_Caption},
    {"frmNew3KAL", "lblBegin.Caption", &sNew3KAL_lblBegin_Caption},
    {"frmNew3KAL", "lblPrices.Caption", &sNew3KAL_lblPrices_Caption},
    {"frmNew3KAL", "lblPrices.ToolTipText", &sNew3KAL_lblPrices_ToolTipText},
    {"frmNew3KAL", "cmdBack.Caption", &sNew3KAL_cmdBack_Caption},
    {"frmNew3KAL", "cmdCancel.Caption", &sNew3KAL_cmdCancel_Caption},
    {"frmNew3KAL", "cmdNext.Caption", &sNew3KAL_cmdNext_Caption},
    {"frmNew3S", "Me.Caption", &sNew3S_Me_Caption},
    {"frmNew3S", "lblCover.Caption", &sNew3S_lblCover_Caption},
    {"frmNew3S", "lblPages.Caption", &sNew3S_lblPages_Caption},
    {"frmNew3S", "lblRemark1.Caption", &sNew3S_lblRemark1_Caption},
    {"frmNew3S", "lblRemark2.Caption", &sNew3S_lblRemark2_Caption},
    {"frmNew3S", "lblLayout.Caption", &sNew3S_lblLayout_Caption},
    {"frmNew3S", "lblSpread.Caption", &sNew3S_lblSpread_Caption},
    {"frmNew3S", "lblPrices.Caption", &sNew3S_lblPrices_Caption},
    {"frmNew3S", "lblPrices.ToolTipText", &sNew3S_lblPrices_ToolTipText},
    {"frmNew3S", "cmdBack.Caption", &sNew3S_cmdBack_Caption},
    {"frmNew3S", "cmdCancel.Caption", &sNew3S_cmdCancel_Caption},
    {"frmNew3S", "cmdNext.Caption", &sNew3S_cmdNext_Caption},
    {"frmNew4A", "Me.Caption", &sNew4A_Me_Caption},
    {"frmNew4A", "frmNewCover.Caption", &sNew4A_frmNewCover_Caption},
    {"frmNew4A", "lblPages.Caption", &sNew4A_lblPages_Caption},
    {"frmNew4A", "lblPages_N.Caption", &sNew4A_lblPages_N_Caption},
    {"frmNew4A", "lblExample.Caption", &sNew4A_lblExample_Caption},
    {"frmNew4A", "lblRemark.Caption", &sNew4A_lblRemark_Caption},
    {"frmNew4A", "frmNewRecto.Caption", &sNew4A_frmNewRecto_Caption},
    {"frmNew4A", "optNewRecto(0).Caption", &sNew4A_optNewRecto0_Caption},
    {"frmNew4A", "optNewRecto(1).Caption", &sNew4A_optNewRecto1_Caption},
    {"frmNew4A", "lblPrices.Caption", &sNew4A_lblPrices_Caption},
    {"frmNew4A", "lblPrices.ToolTipText", &sNew4A_lblPrices_ToolTipText},
    {"frmNew4A", "cmdBack.Caption", &sNew4A_cmdBack_Caption},
    {"frmNew4A", "cmdCancel.Caption", &sNew4A_cmdCancel_Caption},
    {"frmNew4A", "cmdNext.Caption", &sNew4A_cmdNext_Caption},
    {"frmOrderCD", "lblInfo.Caption1", &sOrderCD_lblInfo_Caption1},
    {"frmOrderCD", "lblInfo.Caption2a", nullptr},
    {"frmOrderCD", "lblInfo.Caption2b", nullptr},
    {"frmOrderCD", "lblInfo.Caption3", nullptr},
    {"frmOrderCD", "lblInfo.Caption4", nullptr},
    {"frmOrderCD", "lblInfo.Caption4a", nullptr},
    {"frmOrderCD", "lblInfo.Caption4b", nullptr},
    {"frmOrderCD", "lblInfo.Caption4c", nullptr},
    {"frmOrderCD", "lblInfo.Caption5", nullptr},
    {"frmOrderCD", "lblFirst.Caption", &sOrderCD_lblFirst_Caption},
    {"frmOrderCD", "lblLast.Caption", &sOrderCD_lblLast_Caption},
    {"frmOrderCD", "lblMail.Caption", &sOrderCD_lblMail_Caption},
    {"frmOrderCD", "cmdOK.Caption", &sOrderCD_cmdOK_Caption},
    {"frmOrderCD", "cmdCancel.Caption", &sOrderCD_cmdCancel_Caption},
    {"frmOrderInternet", "lblInfo.Caption1", &sOrderInternet_lblInfo_Caption1},
    {"frmOrderInternet", "lblInfo.Caption2", nullptr},
    {"frmOrderInternet", "lblInfo.Caption3", nullptr},
    {"frmOrderInternet", "lblInfo.Caption4", nullptr},
    {"frmOrderInternet", "lblFirst.Caption", &sOrderInternet_lblFirst_Caption},
    {"frmOrderInternet", "lblLast.Caption", &sOrderInternet_lblLast_Caption},
    {"frmOrderInternet", "lblMail.Caption", &sOrderInternet_lblMail_Caption},
    {"frmOrderInternet", "cmdOK.Caption", &sOrderInternet_cmdOK_Caption},
    {"frmOrderInternet", "cmdCancel.Caption", &sOrderInternet_cmdCancel_Caption},
    {"frmPages", "Me.Caption", &sPages_Me_Caption},
    {"frmPages", "Me.Caption.Spread", &sPages_Me_Caption_Spread},
    {"frmPages", "frmChangePage.Caption", &sPages_frmChangePage_Caption},
    {"frmPages", "optChangePages(0).Caption", &sPages_optChangePages0_Caption},
    {"frmPages", "optChangePages(1).Caption", &sPages_optChangePages1_Caption},
    {"frmPages", "optChangePages(2).Caption", &sPages_optChangePages2_Caption},
    {"frmPages", "optChangePages(3).Caption", &sPages_optChangePages3_Caption},
    {"frmPages", "cmdOK.Caption", &sPages_cmdOK_Caption},
    {"frmPages", "cmdCancel.Caption", &sPages_cmdCancel_Caption},
    {"frmPictureProcessor", "Me.Caption", &sPictureProcessor_Me_Caption},
    {"frmPictureProcessor", "lblTransforms.Caption", &sPictureProcessor_lblTransforms_Caption},
    {"frmPictureProcessor", "lblColors.Caption", &sPictureProcessor_lblColors_Caption},
    {"frmPictureProcessor", "lblFilters.Caption", &sPictureProcessor_lblFilters_Caption},
    {"frmPictureProcessor", "cmdReload.ToolTipText", &sPictureProcessor_cmdReload_ToolTipText},
    {"frmPictureProcessor", "cmdRedEye.ToolTipText1", &sPictureProcessor_cmdRedEye_ToolTipText1},
    {"frmPictureProcessor", "cmdRedEye.ToolTipText2", &sPictureProcessor_cmdRedEye_ToolTipText2},
    {"frmPictureProcessor", "cmdInverse.ToolTipText", &sPictureProcessor_cmdInverse_ToolTipText},
    {"frmPictureProcessor", "cmdRotate1.ToolTipText", &sPictureProcessor_cmdRotate1_ToolTipText},
    {"frmPictureProcessor", "cmdRotate2.ToolTipText", &sPictureProcessor_cmdRotate2_ToolTipText},
    {"frmPictureProcessor", "cmdMirror1.ToolTipText", &sPictureProcessor_cmdMirror1_ToolTipText},
    {"frmPictureProcessor", "cmdMirror2.ToolTipText", &sPictureProcessor_cmdMirror2_ToolTipText},
    {"frmPictureProcessor", "cmdZoomIn.ToolTipText", &sPictureProcessor_cmdZoomIn_ToolTipText},
    {"frmPictureProcessor", "cmdZoomOut.ToolTipText", &sPictureProcessor_cmdZoomOut_ToolTipText},
    {"frmPictureProcessor", "lblBrightness.Caption", &sPictureProcessor_lblBrightness_Caption},
    {"frmPictureProcessor", "lblContrast.Caption", &sPictureProcessor_lblContrast_Caption},
    {"frmPictureProcessor", "cmdSepia.ToolTipText", &sPictureProcessor_cmdSepia_ToolTipText},
    {"frmPictureProcessor", "cmdGray.ToolTipText", &sPictureProcessor_cmdGray_ToolTipText},
    {"frmPictureProcessor", "cmdCancel.Caption", &sPictureProcessor_cmdCancel_Caption},
    {"frmPictureProcessor", "optSelection(0).ToolTipText", &sPictureProcessor_optSelection0_ToolTipText},
    {"frmPictureProcessor", "optSelection(1).ToolTipText", &sPictureProcessor_optSelection1_ToolTipText},
    {"frmPictureProcessor", "cmdOK.Caption1a", &sPictureProcessor_cmdOK_Caption1a},
    {"frmPictureProcessor", "cmdOK.ToolTipText1a", &sPictureProcessor_cmdOK_ToolTipText1a},
    {"frmPictureProcessor", "cmdOK.Caption1b", &sPictureProcessor_cmdOK_Caption1b},
    {"frmPictureProcessor", "cmdOK.ToolTipText1b", &sPictureProcessor_cmdOK_ToolTipText1b},
    {"frmPictureProcessor", "cmdOK.Caption1c", &sPictureProcessor_cmdOK_Caption1c},
    {"frmPictureProcessor", "cmdOK.ToolTipText1c", &sPictureProcessor_cmdOK_ToolTipText1c},
    {"frmPictureProcessor", "cmdOK.Caption2", &sPictureProcessor_cmdOK_Caption2},
    {"frmPictureProcessor", "cmdOK.ToolTipText2", &sPictureProcessor_cmdOK_ToolTipText2},
    {"frmPrices", "Me.Caption", &sPrices_Me_Caption},
    {"frmProgress", "Me.Caption", &sProgress_Me_Caption},
    {"frmProgress2", "Me.Caption", &sProgress2_Me_Caption},
    {"frmProgress2", "lblProgress.Caption", &sProgress2_lblProgress_Caption},
    {"frmProgress2", "cmdCancel.Caption", &sProgress2_cmdCancel_Caption},
    {"frmProgressBatch", "Me.Caption", &sProgressBatch_Me_Caption},
    {"frmProgressBatch", "lblProgress.Caption", &sProgressBatch_lblProgress_Caption},
    {"frmProgressBatch", "frmTotalProgress.Caption", &sProgressBatch_frmTotalProgress_Caption},
    {"frmProgressBatch", "cmdCancel.Caption", &sProgressBatch_cmdCancel_Caption},
    {"frmProgressFTP", "Me.Caption", &sProgressFTP_Me_Caption},
    {"frmProgressFTP", "lblProgress.Caption", &sProgressFTP_lblProgress_Caption},
    {"frmProgressFTP", "frmTotalProgress.Caption", &sProgressFTP_frmTotalProgress_Caption},
    {"frmProgressFTP", "cmdCancel.Caption", &sProgressFTP_cmdCancel_Caption},
    {"frmQuickstart", "Me.Caption", &sQuickstart_Me_Caption},
    {"frmStyleStandard", "Me.Caption", &sStyleStandard_Me_Caption},
    {"frmStyleStandard", "lblStyle.Caption", &sStyleStandard_lblStyle_Caption},
    {"frmStyleStandard", "optStyle.ToolTipText", &sStyleStandard_optStyle_ToolTipText},
    {"frmStyleStandard", "cmdOK.Caption", &sStyleStandard_cmdOK_Caption},
    {"frmStyleStandard", "cmdCancel.Caption", &sStyleStandard_cmdCancel_Caption},
    {"frmTextProcessor", "Me.Caption", &sTextProcessor_Me_Caption},
    {"frmTextProcessor", "cmbFont.ToolTipText", &sTextProcessor_cmbFont_ToolTipText},
    {"frmTextProcessor", "chkItalic.ToolTipText", &sTextProcessor_chkItalic_ToolTipText},
    {"frmTextProcessor", "chkBold.ToolTipText", &sTextProcessor_chkBold_ToolTipText},
    {"frmTextProcessor", "chkUnderline.ToolTipText", &sTextProcessor_chkUnderline_ToolTipText},
    {"frmTextProcessor", "cmbSize.ToolTipText", &sTextProcessor_cmbSize_ToolTipText},
    {"frmTextProcessor", "cmdColor.ToolTipText", &sTextProcessor_cmdColor_ToolTipText},
    {"frmTextProcessor", "optLeft.ToolTipText", &sTextProcessor_optLeft_ToolTipText},
    {"frmTextProcessor", "optCenter.ToolTipText", &sTextProcessor_optCenter_ToolTipText},
    {"frmTextProcessor", "optRight.ToolTipText", &sTextProcessor_optRight_ToolTipText},
    {"frmTextProcessor", "optJustify.ToolTipText", &sTextProcessor_optJustify_ToolTipText},
    {"frmTextProcessor", "chkAll.Caption", &sTextProcessor_chkAll_Caption},
    {"frmTextProcessor", "chkSave.Caption", &sTextProcessor_chkSave_Caption},
    {"frmTextProcessor", "cmdOK.Caption", &sTextProcessor_cmdOK_Caption},
    {"frmTextProcessor", "cmdCancel.Caption", &sTextProcessor_cmdCancel_Caption},
    {"frmTransparency", "Me.Caption", &sTransparency_Me_Caption},
    {"frmTransparency", "frmTransp.Caption", &sTransparency_frmTransp_Caption},
    {"frmTransparency", "lblOpaque.Caption", &sTransparency_lblOpaque_Caption},
    {"frmTransparency", "lblTransparent.Caption", &sTransparency_lblTransparent_Caption},
    {"frmTransparency", "cmdOK.Caption", &sTransparency_cmdOK_Caption},
    {"frmTransparency", "cmdCancel.Caption", &sTransparency_cmdCancel_Caption},
    {"frmWizard", "Me.Caption", &sWizard_Me_Caption},
    {"frmWizard", "frmWizard.Caption", &sWizard_frmWizard_Caption},
    {"frmWizard", "optWizard(0).Caption", &sWizard_optWizard0_Caption},
    {"frmWizard", "optWizard(1).Caption", &sWizard_optWizard1_Caption},
    {"frmWizard", "optWizard(2).Caption", &sWizard_optWizard2_Caption},
    {"frmWizard", "lblInfo.Caption1", &sWizard_lblInfo_Caption1},
    {"frmWizard", "lblInfo.Caption2", nullptr},
    {"frmWizard", "cmdOK.Caption", &sWizard_cmdOK_Caption},
    {"frmWizard", "cmdCancel.Caption", &sWizard_cmdCancel_Caption},
    {"frmWizard", "mnuJoinAlbums.Caption", &sWizard_mnuJoinAlbums_Caption},
    {"frmWizard", "mnuOrderAlbums.Caption", &sWizard_mnuOrderAlbums_Caption},
    {"frmWizard", "mnuOrderAlbum.Caption", &sWizard_mnuOrderAlbum_Caption},
    {"frmWizard", "mnuOrderInternet.Caption", &sWizard_mnuOrderInternet_Caption},
    {"frmWizard", "mnuOrderCD.Caption", &sWizard_mnuOrderCD_Caption},
    {"frmWizard", "mnuDelAlbum.Caption", &sWizard_mnuDelAlbum_Caption},
    {"frmWizard", "LV1.ColumnHeader1", &sWizard_LV1_ColumnHeader1},
    {"frmWizard", "LV1.ColumnHeader2", &sWizard_LV1_ColumnHeader2},
    {"frmWizard", "LV1.ColumnHeader3", &sWizard_LV1_ColumnHeader3},
    {"frmWizard", "LV1.ToolTip1", &sWizard_LV1_ToolTip1},
    {"frmWizard", "LV1.ToolTip2", &sWizard_LV1_ToolTip2},
};
// Worked out like the early count and separate from it: the indices 0 to 701 are valid for this
// table and only 0 to 10 for the early one. Using this count with kEarlyTexts would read past its
// end. The cast turns the unsigned result of the division into an int.
const int kLateTextCount = static_cast<int>(sizeof(kLateTexts) / sizeof(kLateTexts[0]));

} // namespace modGlobal
