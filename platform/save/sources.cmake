# Sources of platform/save, relative to platform/.
