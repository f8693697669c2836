#pragma once

class CFeatureHelp;
struct CEditorRegistry;
struct tagServices;

/// The page of download, upload and the communication settings.
void AddOnlineDialogHelpPages(CFeatureHelp& help);

/// The dialogs of download and upload, of the communication settings, and of a PLC's network address.
void RegisterOnlineDialogs(CEditorRegistry& registry, const tagServices& services);
