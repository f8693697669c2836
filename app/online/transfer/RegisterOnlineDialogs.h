#pragma once

struct CEditorRegistry;
struct tagServices;

/// The dialogs of download and upload, of the communication settings, and of a PLC's network address.
void RegisterOnlineDialogs(CEditorRegistry& registry, const tagServices& services);
