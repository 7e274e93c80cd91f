# Sources of platform/kits, relative to platform/.
