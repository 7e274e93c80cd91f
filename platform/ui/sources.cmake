# Sources of platform/ui, relative to platform/.
