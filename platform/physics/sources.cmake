# Sources of platform/physics, relative to platform/.
