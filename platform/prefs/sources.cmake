# Sources of platform/prefs, relative to platform/.
